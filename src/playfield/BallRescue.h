#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/Behaviour.h"
#include "engine/Scene.h"

namespace fc {

class SceneObject;

/// On the ball: a ball that has barely moved for `stillSeconds` of game
/// time, and is not resting on a bowler, gets a small nudge down the table
/// so it never sticks in a corner or on a post. Rescues are counted for the
/// autoplay summary.
class BallRescue : public Behaviour {
 public:
  /// Nudges given in this scene, and balls called dead (for the autoplay
  /// summary).
  static int& rescues(Scene& scene) { return scene.Shared<Count>().rescues; }
  static int& deadBalls(Scene& scene) { return scene.Shared<Count>().deadBalls; }

  float stillSeconds = 5.0f;   ///< game time without moving before a nudge
  float stillDistance = 0.1f;  ///< moving less than this counts as still
  float nudge = 0.06f;         ///< impulse of the nudge (mass times velocity)

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnContactBegin(const Contact& contact) override;
  void OnContactEnd(const Contact& contact) override;

  bool onBowler() const { return !bowlers_.empty(); }

 private:
  struct Count {
    int rescues = 0;
    int deadBalls = 0;
  };
  glm::vec2 here() const;
  glm::vec2 restPlace_{0.0f};
  float stillFor_ = 0.0f;
  std::vector<const SceneObject*> bowlers_;  ///< bowlers the ball touches now
};

}  // namespace fc
