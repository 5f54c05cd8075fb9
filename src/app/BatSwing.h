#pragma once

#include <array>
#include <vector>

#include <glm/vec2.hpp>

namespace fc {

/// A bat as the watching player sees it, and what a swing of it would do
/// to the ball: where the face meets the ball, at which turn of the bat and
/// how fast the bat is then moving. The bat's swing is learnt by watching
/// it: after a press the player notes the bat's turn frame by frame.
///
///   BatSwing swing(pivot, restAngle, along, length);
///   BatSwing::Meeting m = swing.Predict(ball, velocity, gravity, 0);   // press now
///   if (m.met) aimError = m.exitAngle - wanted;
class BatSwing {
 public:
  static constexpr int kFrames = 12;  ///< frames of a swing that are learnt
  BatSwing() = default;
  /// `along` is +1 for a bat reaching along its own +x (it turns
  /// counter-clockwise when raised), -1 for one reaching along -x.
  BatSwing(glm::vec2 pivot, float restAngle, float along, float length)
      : pivot_(pivot), rest_(restAngle), along_(along), length_(length) {}

  /// What a swing does to the ball.
  struct Meeting {
    bool met = false;        ///< the moving bat meets the ball
    float seconds = 0.0f;    ///< from now
    float exitAngle = 0.0f;  ///< radians: the face's normal at the meeting, where the ball is sent
    float along = 0.0f;      ///< how far from the pivot the face meets it
    float batSpeed = 0.0f;   ///< radians a second
  };
  /// Follows the ball (its speed and the table's slope; it rolls along a
  /// resting bat it lands on) for a bat pressed `pressInFrames` frames from
  /// now, until the moving bat meets it, it rolls off the bat, or it has
  /// gone by.
  [[gnu::hot]] Meeting Predict(glm::vec2 ball, glm::vec2 velocity, glm::vec2 gravity, int pressInFrames) const;

  /// The bat's turn from rest (radians, towards its pressed side), `frames`
  /// whole frames after the press; learnt once from the first swing seen.
  void Learn(int frames, float turn);
  bool learnt() const { return learnt_; }
  void SetLearnt() { learnt_ = true; }
  /// The turn of the bat from rest at its world angle `angle`.
  float TurnAt(float angle) const { return along_ * (angle - rest_); }

  glm::vec2 pivot() const { return pivot_; }
  float length() const { return length_; }
  /// The face's normal (where a hit sends the ball) at rest and fully up.
  float RestExit() const;
  float PressedExit() const;
  /// Where along the world the bat's middle is at rest.
  glm::vec2 Middle() const;

 private:
  /// The turn `seconds` after the press, between the frames learnt.
  float Turn(float seconds) const;

  /// The bat at one step of a look ahead: its world angle, the direction
  /// along it and how fast it turns.
  struct Pose {
    float angle, speed;
    glm::vec2 dir;
  };
  /// The bat's poses at every step of the look ahead for a press
  /// `pressInFrames` frames from now (-1: no press). The same swing is
  /// looked at from many balls, frame after frame, so each press's poses
  /// are worked out once (a sine and a cosine a step) until the swing is
  /// learnt anew.
  const std::vector<Pose>& Poses(int pressInFrames) const;

  glm::vec2 pivot_{0.0f};
  float rest_ = 0.0f;
  float along_ = 1.0f;
  float length_ = 2.0f;
  /// Until the first swing is seen: one frame before the bat moves, then
  /// the whole swing in about two frames.
  std::array<float, kFrames> turns_{0.0f,   0.0f,   0.45f,  0.75f,  0.785f, 0.785f,
                                    0.785f, 0.785f, 0.785f, 0.785f, 0.785f, 0.785f};
  bool learnt_ = false;
  mutable std::vector<std::vector<Pose>> poses_;  ///< by pressInFrames + 1; filled when first asked
};

}  // namespace fc
