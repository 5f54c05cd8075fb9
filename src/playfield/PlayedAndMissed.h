#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/Behaviour.h"

namespace fc {

class FlipperBat;
class Hinge;
class SceneObject;

/// On the ball: a swing that misses a ball in reach is a dot ball, "played
/// and missed", as in cricket. A bat pressed while the ball comes down
/// within `reach` of the bat's length from its pivot (not already on the
/// bat), that completes its swing, or swings for `swingSeconds`, without
/// touching the ball, has missed: the ball is dead (see `BallRescue`), goes
/// back to the bowler and counts one ball and no run.
///
/// So a person a little late or early loses a ball, not a wicket or the
/// ball's run down the table, and blind flapping at the ball wastes balls.
class PlayedAndMissed : public Behaviour {
 public:
  float reach = 0.6f;          ///< beyond the bat's length, world units
  float swingSeconds = 0.15f;  ///< the longest a swing is watched
  float swungShare = 0.9f;     ///< of the way to the pressed angle: the swing is over
  float shotSpeed = 60.0f;     ///< degrees a second towards the pressed angle: a swing, not a bat held still
  std::string missedText = "Played and missed";

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnContactBegin(const Contact& contact) override;
  void OnContactEnd(const Contact& contact) override;

  /// True when the last bat the ball touched was swinging at it (moving
  /// towards its pressed angle): the batsman played a shot. A bounce off a
  /// bat at rest or held still is no shot. A dead ball starts afresh.
  bool lastTouchWasShot() const { return shot_; }
  /// Notes a bat's touch: a shot or not.
  void NoteTouch(bool shot) { shot_ = shot; }
  void Forget() { shot_ = false; }

  /// Swings that missed in this scene (for tests and the autoplay summary).
  static int& misses(Scene& scene);

 private:
  struct Bat {
    SceneObject* object = nullptr;
    FlipperBat* bat = nullptr;
    Hinge* hinge = nullptr;
    glm::vec2 pivot{0.0f};
    float length = 0.0f;
    bool wasPressed = false;
    bool touching = false;     ///< the ball touches it now
    float watchUntil = -1.0f;  ///< game time: a swing at the ball being watched
    bool touched = false;      ///< the watched swing met the ball
  };
  Bat* BatOf(const SceneObject* o);
  std::vector<Bat> bats_;
  bool shot_ = false;
};

}  // namespace fc
