#include "app/Autoplayer.h"

#include <limits>

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/Shape.h"
#include "engine/SceneObject.h"
#include "engine/Input.h"
#include "engine/Body.h"
#include "engine/Scene.h"
#include "playfield/AxisFlipperBat.h"
#include "playfield/BallRescue.h"
#include "playfield/FourRunScript.h"
#include "playfield/PlungerBowlScript.h"
#include "playfield/SixRunScript.h"

namespace fc {

namespace {

/// The tags a ball in play carries.
constexpr const char* kBallTags[] = {"Ball", "LeftBat", "RightBat"};

/// The input axis of an axis bat ("" for a button bat).
std::string AxisOf(const SceneObject& o) {
  if (auto* b = o.Find<LeftFlipperBatScript>()) return b->inputName;
  if (auto* b = o.Find<RightFlipperBatScript>()) return b->inputName;
  if (auto* b = o.Find<FlipperBatScript>()) return b->inputName;
  return "";
}

/// How far the bat reaches from its pivot, and to which side of its x axis.
void Reach(const SceneObject& o, float* length, float* along) {
  float lo = 0.0f, hi = 0.0f;
  for (const Shape* c : o.FindAll<Shape>()) {
    if (c->form == Shape::Form::Box) {
      lo = std::min(lo, c->offset.x - c->halfExtents.x);
      hi = std::max(hi, c->offset.x + c->halfExtents.x);
    }
    for (glm::vec2 p : c->points) {
      lo = std::min(lo, p.x + c->offset.x);
      hi = std::max(hi, p.x + c->offset.x);
    }
  }
  *along = hi >= -lo ? 1.0f : -1.0f;
  *length = std::max(hi, -lo);
}

}  // namespace

constexpr float kFrame = 1.0f / 60.0f;

Autoplayer::Autoplayer(std::uint64_t seed) : random_(seed) {}

void Autoplayer::SetStrategy(const AutoplayStrategy& s) {
  strategy_ = s;
  if (s.skip) missChance = *s.skip;
  mash_.Seed(s.mashSeed);
}

float Autoplayer::Uniform(float lo, float hi) { return random_.Between(lo, hi); }

float Autoplayer::Gaussian(float sd) {
  if (sd <= 0.0f) return 0.0f;
  // Box-Muller, from two uniform draws in (0, 1].
  const float u1 = 1.0f - Uniform(0.0f, 1.0f), u2 = Uniform(0.0f, 1.0f);
  return sd * std::sqrt(-2.0f * std::log(u1)) * std::cos(6.2831853f * u2);
}

void Autoplayer::Queue(Scene& scene, const BatState& b, bool down, double at) const {
  // The scene's clocks stand at the coming frame's start; during play they
  // run together, so a game time ahead is as far ahead on the real clock.
  InputEvent e;
  e.at = scene.clock().realSeconds() + std::max(0.0, at - scene.clock().gameSeconds());
  e.kind = InputEvent::Kind::Axis;
  e.name = b.axis;
  e.value = down ? 1.0f : 0.0f;
  scene.input().Queue(std::move(e));
}

void Autoplayer::FindTable(Scene& scene) {
  bats_.clear();
  aims_.clear();
  plunger_ = nullptr;
  for (const auto& o : scene.objects()) {
    if (auto* p = o->Find<PlungerBowlScript>()) plunger_ = p;
    if (auto* six = o->Find<SixRunScript>()) aims_.push_back({{o->position.x, o->position.y}, six->score});
    if (auto* four = o->Find<FourRunScript>()) aims_.push_back({{o->position.x, o->position.y}, four->score});
    auto* bat = o->Find<FlipperBat>();
    if (!bat) continue;
    BatState b;
    b.object = o.get();
    b.bat = bat;
    b.axis = AxisOf(*o);
    b.pivot = {o->position.x, o->position.y};
    b.restAngle = 2.0f * std::atan2(o->rotation.z, o->rotation.w);
    Reach(*o, &b.length, &b.along);
    b.swing = BatSwing(b.pivot, b.restAngle, b.along, b.length);
    if (!b.axis.empty()) bats_.push_back(b);
  }
  tableFound_ = !bats_.empty();
}

SceneObject* Autoplayer::FindBall(Scene& scene) {
  // Looked for by its tags only when an object's tag or removal may have
  // changed, not every frame.
  if (ballAt_ == scene.tagChanges()) return ball_;
  ballAt_ = scene.tagChanges();
  ball_ = nullptr;
  ballBody_ = nullptr;
  for (const char* tag : kBallTags)
    if (SceneObject* b = scene.FirstTagged(tag); b && !b->removed()) return ball_ = b;
  return nullptr;
}

Body* Autoplayer::BallBody(SceneObject* ball) {
  if (ball != ball_) return ball ? ball->Find<Body>() : nullptr;
  // An object's parts are only added to, so its first body stays its first
  // while FindBall's answer stands (a removal makes it look again).
  if (!ballBody_ && ball_) ballBody_ = ball_->Find<Body>();
  return ballBody_;
}

float Autoplayer::ChooseAim(const BatState& b) {
  // The reachable targets worth most, one of them at random.
  const float lo = std::min(b.swing.RestExit(), b.swing.PressedExit());
  const float hi = std::max(b.swing.RestExit(), b.swing.PressedExit());
  const float margin = glm::radians(3.0f);
  std::vector<float>& best = aimChoices_;  // kept for its room: no allocation a frame
  best.clear();
  int bestRuns = 0;
  const glm::vec2 from = b.swing.Middle();
  for (const Aim& a : aims_) {
    const glm::vec2 d = a.at - from;
    const float angle = std::atan2(d.y, d.x);
    if (angle < lo + margin || angle > hi - margin || a.runs < bestRuns) continue;
    if (a.runs > bestRuns) best.clear();
    bestRuns = a.runs;
    best.push_back(angle);
  }
  if (best.empty()) return 0.5f * (lo + hi);
  const int pick = std::min(static_cast<int>(Uniform(0.0f, static_cast<float>(best.size()))),
                            static_cast<int>(best.size()) - 1);
  return best[static_cast<std::size_t>(pick)];
}

float Autoplayer::Quality(const BatState& b, const BatSwing::Meeting& m) const {
  float q = -glm::degrees(std::fabs(m.exitAngle - b.aim));
  // A bat that has nearly finished its swing gives a soft hit.
  if (m.batSpeed < 10.0f) q -= slowHitPenalty;
  return q;
}

void Autoplayer::LearnSwing(BatState& b, double now) {
  if (b.swing.learnt() || b.pressedAt < 0.0f || now <= b.pressedAt) return;
  if (!b.held) {  // let go before the whole swing was seen: learn from the next one
    b.pressedAt = -1.0f;
    return;
  }
  const float angle = 2.0f * std::atan2(b.object->rotation.z, b.object->rotation.w);
  b.swing.Learn(b.framesSincePress++, b.swing.TurnAt(angle));
  if (b.framesSincePress >= BatSwing::kFrames) {
    b.swing.SetLearnt();
    b.pressedAt = -1.0f;
  }
}

double Autoplayer::IdealPress(Scene& scene, const BatState& b, const glm::vec2& p, const glm::vec2& v, double now,
                              float ahead) {
  // The reference player presses at the first frame at which the swing
  // meets the ball and waiting a frame more would not aim it better.
  const glm::vec2 g = scene.physics().gravity();
  const int frames = static_cast<int>(std::ceil(ahead / kFrame));
  BatSwing::Meeting m = b.swing.Predict(p, v, g, 0);
  for (int k = 0; k <= frames; ++k) {
    // A press now that misses, with no later frame left to try: what a
    // press a frame later would do decides nothing.
    if (!m.met && k == frames) break;
    const BatSwing::Meeting next = b.swing.Predict(p, v, g, k + 1);
    if (m.met && !(next.met && Quality(b, next) > Quality(b, m))) return now + k * static_cast<double>(kFrame);
    m = next;
  }
  return -1.0;
}

void Autoplayer::WorkBat(Scene& scene, BatState& b, SceneObject* ball, double now) {
  LearnSwing(b, now);
  if (b.held && now >= b.releaseAt) {  // the release was queued with the press
    b.held = false;
    b.ignoreUntil = now + 0.1f;
    b.aim = -1.0f;
  }
  if (b.held || now < b.ignoreUntil || !ball) return;
  const Body* rb = BallBody(ball);
  if (!rb) return;
  const glm::vec2 p{ball->position.x, ball->position.y};
  // A new aim for each approach, chosen as the ball comes near, and the
  // hands' lateness and error for it.
  if (glm::length(p - b.pivot) > b.length + 2.0f) {
    b.aim = -1.0f;
    return;
  }
  if (b.aim < 0.0f) {
    b.aim = ChooseAim(b);
    b.offset = static_cast<float>(strategy_.lateMs) / 1000.0f +
               Gaussian(static_cast<float>(strategy_.errorMs) / 1000.0f);
    b.idealAt = -1.0f;
  }
  double pressAt = -1.0;
  if (b.idealAt >= 0.0) {
    pressAt = b.idealAt + b.offset;  // the moment went by: late hands follow it
  } else {
    // Early hands press before the moment: look as far ahead as they are early.
    const double ideal = IdealPress(scene, b, p, rb->velocity(), now, std::max(0.0f, -b.offset));
    if (ideal < 0.0) return;
    if (ideal <= now) b.idealAt = ideal;
    pressAt = ideal + b.offset;
    if (pressAt >= now + kFrame) return;  // not in the coming frame yet
  }
  pressAt = std::max(pressAt, now);
  if (Uniform(0.0f, 1.0f) < missChance) {
    ++summary_.missedOnPurpose;
    b.ignoreUntil = now + 0.6f;
    b.aim = -1.0f;
    return;
  }
  Queue(scene, b, true, pressAt);
  Queue(scene, b, false, pressAt + holdSeconds);
  b.held = true;
  b.releaseAt = pressAt + holdSeconds;
  if (!b.swing.learnt()) {
    b.pressedAt = pressAt;
    b.framesSincePress = 0;
  }
  ++summary_.presses;
}

void Autoplayer::WorkMash(Scene& scene, double now) {
  // Each hand on its own: a tap or a short hold, then a pause, as a
  // person hammering the buttons does.
  for (BatState& b : bats_) {
    if (b.mashAt < now) b.mashAt = now + mash_.Between(0.0f, 0.5f);
    if (b.mashAt >= now + kFrame) continue;
    const float hold = mash_.Between(0.06f, 0.25f);
    Queue(scene, b, true, b.mashAt);
    Queue(scene, b, false, b.mashAt + hold);
    ++summary_.presses;
    b.mashAt += hold + mash_.Between(0.12f, 0.9f);
  }
}

void Autoplayer::WorkPlunger(Scene& scene, SceneObject* ball, double now) {
  if (!plunger_) return;
  // The plunger key goes through the timed input as a player's would (due
  // at once), so a replay of the innings has it.
  const auto key = [&scene](bool down) {
    InputEvent e;
    e.at = -std::numeric_limits<double>::infinity();
    e.kind = InputEvent::Kind::Key;
    e.name = KeyName::Down;
    e.value = down ? 1.0f : 0.0f;
    scene.input().Queue(std::move(e));
  };
  const bool resting = ball && plunger_->ballReady() && glm::length(BallBody(ball)->velocity()) < 0.5f;
  if (!charging_) {
    if (!resting) return;
    key(true);
    charging_ = true;
    const float full = plunger_->powerCountPerTick > 0.0f ? plunger_->maxPower / plunger_->powerCountPerTick : 2.0f;
    chargeUntil_ = now + Uniform(chargeMin, chargeMax) * full;
    return;
  }
  if (now >= chargeUntil_ || !plunger_->ballReady()) {
    key(false);
    charging_ = false;
    ++summary_.launches;
  }
}

void Autoplayer::WorkBlind(Scene& scene) {
  const bool up = strategy_.BlindPressed(summary_.frames);
  for (BatState& b : bats_) {
    if (up != b.held) Queue(scene, b, up, scene.clock().gameSeconds());  // due now, at this frame's first step
    if (up && !b.held) ++summary_.presses;
    b.held = up;
  }
}

void Autoplayer::CloseBreak(Scene& scene) {
  CloseButton button;
  CloseBreak(scene, button);
}

void Autoplayer::CloseBreak(Scene& scene, CloseButton& button) {
  // A break in play: close the interstitial as soon as it lets itself be closed.
  static const std::string kClose = "adInterstitialClose";  // made once: no text built per frame
  // Widgets stay for the scene's life: looked for by its id again only
  // when there are new ones, not every frame.
  const std::size_t widgets = scene.ui().all().size();
  if (!button.widget && button.lookedAmong != widgets) {
    button.widget = scene.ui().Find(kClose);
    button.lookedAmong = widgets;
  }
  if (button.widget && UiModel::IsVisible(*button.widget)) scene.ui().Click(kClose);
}

void Autoplayer::Step(Scene& scene) {
  if (!tableFound_) FindTable(scene);
  summary_.rescues = BallRescue::rescues(scene);
  CloseBreak(scene, closeButton_);
  const double now = scene.clock().gameSeconds();
  SceneObject* ball = FindBall(scene);
  if (strategy_.kind == AutoplayStrategy::Kind::Watch) {
    for (BatState& b : bats_) WorkBat(scene, b, ball, now);
  } else if (strategy_.kind == AutoplayStrategy::Kind::Mash) {
    WorkMash(scene, now);
  } else {
    WorkBlind(scene);
  }
  WorkPlunger(scene, ball, now);
  ++summary_.frames;
}

}  // namespace fc
