#pragma once

#include <cstdint>
#include "engine/Random.h"
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "app/AutoplayStrategy.h"

namespace fc {

class FlipperBat;
class SceneObject;
class PlungerBowlScript;
class Scene;

/// What an autoplayed run did, for the summary line.
struct AutoplaySummary {
  long frames = 0;
  long presses = 0;        ///< bat presses (both bats)
  long launches = 0;       ///< plunger releases
  long missedOnPurpose = 0;  ///< approaches the player let go by
  int rescues = 0;         ///< nudges given to a ball stuck away from a bowler
};

/// The player of headless runs. With the `watch` strategy it plays as a
/// good player does: it watches the ball (place and speed) and swings a bat
/// just as the ball comes into the bat's reach, choosing the moment so the
/// ball leaves the bat where it wants it to go. A flipper sends the ball off
/// roughly square to its face at the moment of the hit, so the later in the
/// swing the bat meets the ball, the steeper the shot: the player waits for
/// the ball to drop to its aiming angle above the bat before it swings, and
/// swings at once when the ball would otherwise land on the face or roll off
/// the tip. It charges and releases the plunger with the down arrow. A
/// little randomness from a generator of its own (the aim of each shot, a
/// rare missed ball) makes innings differ from seed to seed. At a break in play
/// it closes the interstitial once the ad lets itself be closed.
///
/// Call `Step` once per frame, before `Scene::Frame`:
///
///   Autoplayer player(seed);
///   for (;;) { player.Step(scene); scene.Frame(1.0f / 60.0f); }
class Autoplayer {
 public:
  explicit Autoplayer(std::uint64_t seed = 1);

  /// The aim: the angle, in degrees above the resting bat's face and seen
  /// from its pivot, at which the ball is met; drawn per approach between
  /// the two bounds. Larger is a steeper shot up the table.
  float aimMin = 30.0f, aimMax = 40.0f;
  /// Chance of letting an approach go by without pressing.
  float missChance = 0.02f;
  /// How long a press is held, in seconds.
  float holdSeconds = 0.2f;
  /// Plunger charge times, in seconds of held key.
  float chargeMin = 0.9f, chargeMax = 2.2f;

  /// How the bats are worked (watch by default); the plunger is worked the
  /// same way whatever the strategy.
  void SetStrategy(const AutoplayStrategy& s) { strategy_ = s; }
  const AutoplayStrategy& strategy() const { return strategy_; }

  void Step(Scene& scene);
  const AutoplaySummary& summary() const { return summary_; }

 private:
  struct BatState {
    SceneObject* object = nullptr;
    FlipperBat* bat = nullptr;
    std::string axis;
    glm::vec2 pivot{0.0f};
    float restAngle = 0.0f;  ///< radians, the bat's turn at rest
    float length = 2.0f;
    float along = 1.0f;      ///< +1: the bat reaches along its +x, -1: along -x
    float releaseAt = -1.0f;    ///< game time at which to let go
    float ignoreUntil = -1.0f;  ///< a missed approach is not looked at again
    float aim = -1.0f;          ///< radians; drawn when the ball comes into reach (-1: none yet)
    bool held = false;
  };
  void FindTable(Scene& scene);
  SceneObject* FindBall(Scene& scene) const;
  /// The ball seen from the resting bat: how far from the pivot, at what
  /// angle above the face (radians), and how far along the bat.
  struct Seen {
    float reach, angle, along;
  };
  Seen Look(const BatState& b, glm::vec2 ball) const;
  /// True when a swing now would meet the ball as aimed, or when this is
  /// the last moment to meet it at all.
  bool Swing(const BatState& b, glm::vec2 ball, glm::vec2 velocity, float gravityY) const;
  void WorkBat(Scene& scene, BatState& b, SceneObject* ball, float now);
  /// The blind strategies: the bats follow the clock, not the ball.
  void WorkBlind(Scene& scene);
  void WorkPlunger(Scene& scene, SceneObject* ball, float now);
  float Uniform(float lo, float hi);

  AutoplayStrategy strategy_;
  Random random_;
  std::vector<BatState> bats_;
  PlungerBowlScript* plunger_ = nullptr;
  bool tableFound_ = false;
  float chargeUntil_ = -1.0f;
  bool charging_ = false;
  AutoplaySummary summary_;
};

}  // namespace fc
