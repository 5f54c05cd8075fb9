#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/Behaviour.h"
#include "engine/Scene.h"
#include "engine/ObjectTemplate.h"

namespace fc {

class SceneObject;

/// On the ball: no ball stays at rest for long away from a bowler, so no
/// way of playing can stall an innings.
///
/// - A ball that rests on a bat (held up with the ball in its crook) for
///   `batSeconds` of game time is called dead: "Dead ball" is shown where it
///   lay, it goes back to a run-up point for the bowler, and it counts as a
///   dot ball (one ball, no run). That is the player's doing.
/// - A ball the table itself traps (in a corner, on a post) that has barely
///   moved for `stillSeconds` gets a small nudge down the table; the nudges
///   are counted as rescues. If `deadAfterNudges` nudges have not freed it,
///   it is called dead the same way.
/// - A moving ball that stays within `circleRadius` of one place for
///   `circleSeconds` of moving (juggled on the spot by a soft bat, rocking
///   in a corner), whatever the bats do, is called dead the same way: it
///   is going nowhere. A ball on a bowler is never counted.
/// - A dead ball goes back to the run-up point named `deadBallRunup` (the
///   one next to the bowler: the next delivery comes at once), or to any.
/// - In an ODI, a delivery in play for `deliverySecondsODI` of game time
///   since it left the bowler is called dead the same way: the longer game
///   is bowled briskly: no rally runs on to score like a T20 one. 0: no
///   limit.
class BallRescue : public Behaviour {
 public:
  /// Nudges given in this scene, and balls called dead (for the autoplay
  /// summary).
  static int& rescues(Scene& scene) { return scene.Shared<Count>().rescues; }
  static int& deadBalls(Scene& scene) { return scene.Shared<Count>().deadBalls; }

  float stillSeconds = 5.0f;        ///< game time without moving before a nudge
  float stillDistance = 0.1f;       ///< moving less than this counts as still
  float nudge = 0.06f;              ///< impulse of the nudge (mass times velocity)
  float batSeconds = 3.0f;          ///< game time at rest on a bat before the ball is dead
  int deadAfterNudges = 3;          ///< nudges that did not free a trapped ball before it is dead
  float freedDistance = 1.0f;       ///< a nudged ball this far from where it was trapped is free
  float circleRadius = 1.0f;        ///< a ball that stays this close to one place...
  float circleSeconds = 8.0f;       ///< ...for this much game time is dead
  float deliverySecondsODI = 0.0f;  ///< longest delivery of an ODI, game time; 0: none
  std::string deadBallText = "Dead ball";
  std::string deadBallRunup;         ///< the run-up point a dead ball goes back to; empty: any, at random
  TemplateRef FloatingTextTemplate;  ///< shows `deadBallText`; none: no text

  void OnFirstFrame() override;
  [[gnu::hot]] void OnFrame() override;
  void OnContactBegin(const Contact& contact) override;
  void OnContactEnd(const Contact& contact) override;

  bool onBowler() const { return !bowlers_.empty(); }
  /// Calls the ball dead: shows `text` (or `deadBallText`) where it lies,
  /// puts it back on a run-up point at rest and counts the dot ball.
  void CallDead(const std::string& text = "");
  bool onBat() const { return !bats_.empty(); }

 private:
  struct Count {
    int rescues = 0;
    int deadBalls = 0;
  };
  glm::vec2 here() const;
  void Nudge();
  glm::vec2 restPlace_{0.0f};
  float stillFor_ = 0.0f;
  glm::vec2 circlePlace_{0.0f};  ///< where the ball's current small circle is centred
  float circleFor_ = 0.0f;
  float inPlayFor_ = 0.0f;     ///< game time since the ball left a bowler
  glm::vec2 trapPlace_{0.0f};  ///< where the first of the current nudges was given
  int nudgesHere_ = 0;
  std::vector<const SceneObject*> bowlers_;  ///< bowlers the ball touches now
  std::vector<const SceneObject*> bats_;     ///< bats the ball touches now
};

}  // namespace fc
