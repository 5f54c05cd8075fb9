#include "app/BatSwing.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace fc {

namespace {
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kStep = 1.0f / 480.0f;  // the table's physics rate
constexpr float kHorizon = 0.4f;        // seconds looked ahead
constexpr float kBallRadius = 0.25f;
constexpr float kFace = 0.14f;           // half the bat's thickness, on average
constexpr float kMoving = 2.0f;          // radians a second: slower is a bat at rest
constexpr float kRolling = 5.0f / 7.0f;  // a rolling ball takes this share of the slope's pull
constexpr float kHalfPi = 1.5707963f;
constexpr float kClear = kBallRadius + kFace;
/// Steps between two looks at whether the ball can still come near the bat.
constexpr std::size_t kClearEvery = 16;
/// Far more than the floats of a look ahead can stray from the exact sums.
constexpr double kSlack = 0.05;

/// The least and the most of one coordinate of a ball flying free over
/// `steps` more steps of the look ahead (velocity `v`, its change a step
/// `fall`, position `q` from where it is measured): the loop's sums
/// (v += fall, q += v * step) are q + n·step·v + step·fall·n(n+1)/2 after
/// n steps, a parabola in n, whose least and most over 0..steps are at
/// its ends or at its turn.
[[gnu::hot]] void FlightRange(double q, double v, double fall, double steps, double* lo, double* hi) {
  const auto at = [&](double n) { return q + n * kStep * v + kStep * fall * n * (n + 1.0) * 0.5; };
  const double end = at(steps);
  *lo = std::min(q, end);
  *hi = std::max(q, end);
  if (fall != 0.0) {
    const double turn = std::clamp(-v / fall - 0.5, 0.0, steps);
    *lo = std::min(*lo, at(turn));
    *hi = std::max(*hi, at(turn));
  }
}

/// Whether a ball at `d` from the pivot, flying free, stays beyond `reach`
/// of it along x or along y for the next `steps` steps.
bool FliesClear(glm::vec2 d, glm::vec2 v, glm::vec2 fall, std::size_t steps, double reach) {
  double lo = 0.0, hi = 0.0;
  FlightRange(d.y, v.y, fall.y, static_cast<double>(steps), &lo, &hi);
  if (lo > reach || hi < -reach) return true;
  FlightRange(d.x, v.x, fall.x, static_cast<double>(steps), &lo, &hi);
  return lo > reach || hi < -reach;
}
}  // namespace

float BatSwing::RestExit() const { return rest_ + kHalfPi; }
float BatSwing::PressedExit() const { return rest_ + along_ * turns_.back() + kHalfPi; }

glm::vec2 BatSwing::Middle() const {
  return pivot_ + along_ * 0.6f * length_ * glm::vec2(std::cos(rest_), std::sin(rest_));
}

void BatSwing::Learn(int frames, float turn) {
  if (learnt_ || frames < 0 || frames >= kFrames) return;
  turns_[static_cast<std::size_t>(frames)] = turn;
  poses_.clear();
}

float BatSwing::Turn(float seconds) const {
  if (seconds <= 0.0f) return 0.0f;
  const float f = seconds / kFrame;
  const int i = static_cast<int>(f);
  if (i >= kFrames - 1) return turns_.back();
  const float a = i == 0 ? 0.0f : turns_[static_cast<std::size_t>(i - 1)];
  const float b = turns_[static_cast<std::size_t>(i)];
  return a + (b - a) * (f - static_cast<float>(i));
}

const std::vector<BatSwing::Pose>& BatSwing::Poses(int pressInFrames) const {
  pressInFrames = std::max(pressInFrames, -1);
  const auto row = static_cast<std::size_t>(pressInFrames + 1);
  if (poses_.size() <= row) poses_.resize(row + 1);
  std::vector<Pose>& poses = poses_[row];
  if (!poses.empty()) return poses;
  // The look ahead's clock adds up its steps as Predict's loop does, so a
  // pose is the one that loop would work out at that step.
  const float pressAt = static_cast<float>(pressInFrames) * kFrame;
  for (float t = 0.0f; t < kHorizon; t += kStep) {
    const float turn = pressInFrames < 0 ? 0.0f : Turn(t - pressAt);
    const float speed = pressInFrames < 0 ? 0.0f : (Turn(t - pressAt + kStep) - turn) / kStep;
    const float angle = rest_ + along_ * turn;
    poses.push_back({angle, speed, glm::vec2(std::cos(angle), std::sin(angle))});
  }
  return poses;
}

BatSwing::Meeting BatSwing::Predict(glm::vec2 ball, glm::vec2 velocity, glm::vec2 gravity, int pressInFrames) const {
  Meeting m;
  glm::vec2 p = ball, v = velocity;
  bool rolling = false;
  float rollAlong = 0.0f, rollSpeed = 0.0f;
  float t = 0.0f;
  // Asked for every ball near a bat, every frame: what does not change
  // from step to step is worked out once, in locals the loop keeps in
  // registers (the same sums as written out at each step, so the same
  // floats).
  const glm::vec2 pivot = pivot_, fall = gravity * kStep;
  const float along = along_, length = length_, faceEnd = length_ + 0.1f, floor = pivot_.y - 2.0f;
  // The ball meets the bat or lands on it only over its face, within
  // `reach` of the pivot. A ball in flight that stays farther than that
  // for the rest of the look ahead is never met, however the bat turns:
  // every other way out of the loop says the same (not met), so it is
  // said at once.
  const double reach = std::hypot(std::max(faceEnd, 0.1f), kClear) + kSlack;
  const std::vector<Pose>& poses = Poses(pressInFrames);
  for (std::size_t i = 0; i < poses.size(); ++i) {
    if (!rolling && i % kClearEvery == 0 && FliesClear(p - pivot, v, fall, poses.size() - i, reach)) return m;
    const Pose& pose = poses[i];
    const glm::vec2 dir = pose.dir, normal(-dir.y, dir.x);
    if (rolling) {
      // Down the resting bat's face, towards its tip or its pivot.
      const glm::vec2 down = along * dir;
      rollSpeed += glm::dot(gravity, down) * kRolling * kStep;
      rollAlong += rollSpeed * kStep;
      if (rollAlong > length + kBallRadius || rollAlong < 0.0f) return m;  // off the tip, or into the crook
      p = pivot + down * rollAlong + normal * kClear;
    } else {
      v += fall;
      p += v * kStep;
    }
    const glm::vec2 d = p - pivot;
    const float lx = along * glm::dot(d, dir);
    const float ly = glm::dot(d, normal);
    const bool overFace = lx > -0.1f && lx < faceEnd;
    const float now = t;
    t += kStep;
    if (overFace && ly < -kClear) return m;  // under the bat: it went by, or came from below
    if (!overFace || ly > kClear) {
      if (p.y < floor) return m;
      continue;
    }
    if (pose.speed > kMoving) {
      m.met = true;
      m.seconds = now;
      m.exitAngle = pose.angle + kHalfPi;
      m.along = lx;
      m.batSpeed = pose.speed;
      return m;
    }
    if (!rolling) {  // landed on the bat at rest: from here it rolls along the face
      rolling = true;
      rollAlong = lx;
      rollSpeed = glm::dot(v, along * dir);
    }
  }
  return m;
}

}  // namespace fc
