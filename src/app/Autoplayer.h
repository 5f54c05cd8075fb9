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

/// A simple player for headless runs: it watches the ball (place and
/// speed) and works the bats through the input axes as a person would,
/// pressing when the ball comes down onto a bat and letting go a moment
/// later, and charges and releases the plunger with the down arrow. It
/// reacts a little late and not always, with randomness from a generator
/// of its own, so innings differ from seed to seed. At a break in play it
/// closes the interstitial once the ad lets itself be closed.
///
/// Call `Step` once per frame, before `Scene::Frame`:
///
///   Autoplayer player(seed);
///   for (;;) { player.Step(scene); scene.Frame(1.0f / 60.0f); }
class Autoplayer {
 public:
  explicit Autoplayer(std::uint64_t seed = 1);

  /// Seconds from seeing the ball to the bat moving, drawn per approach.
  float reactionMin = 0.02f, reactionMax = 0.07f;
  /// Chance of letting an approach go by without pressing.
  float missChance = 0.06f;
  /// How long a press is held, in seconds.
  float holdSeconds = 0.22f;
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
    float pressAt = -1.0f;    ///< game time at which to press (-1: none due)
    float releaseAt = -1.0f;  ///< game time at which to let go
    float ignoreUntil = -1.0f;  ///< a missed approach is not looked at again
    bool held = false;
  };
  void FindTable(Scene& scene);
  SceneObject* FindBall(Scene& scene) const;
  /// True when the ball is coming onto this bat's face.
  bool Approaching(const BatState& b, glm::vec2 ball, glm::vec2 velocity) const;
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
