#pragma once

#include <cstddef>
#include <cstdint>
#include "engine/Random.h"
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "app/AutoplayStrategy.h"
#include "app/BatSwing.h"

namespace fc {

class Body;
class FlipperBat;
class SceneObject;
class PlungerBowlScript;
class Scene;
class Widget;

/// What an autoplayed run did, for the summary line.
struct AutoplaySummary {
  long frames = 0;
  long presses = 0;          ///< bat presses (both bats)
  long launches = 0;         ///< plunger releases
  long missedOnPurpose = 0;  ///< approaches the player let go by
  int rescues = 0;           ///< nudges given to a ball stuck away from a bowler
};

/// The player of headless runs. With the `watch` strategy it plays as a
/// good player does: it watches the ball (place and speed) and aims. A bat
/// sends the ball off square to its face at the moment they meet, so the
/// later in the swing the bat meets the ball, the steeper the shot. For
/// each ball coming down to a bat the player picks what to hit (a six or a
/// four it can reach from that bat), and in every frame it foresees where
/// the swing would meet the ball if it pressed now or a frame later: it
/// presses when waiting would not aim the shot better. It learns each bat's
/// swing by watching its first one. It charges and releases the plunger
/// with the down arrow. A little randomness from a generator of its own
/// (which target, a rare ball let go by) makes innings differ from seed to
/// seed. At a break in play it closes the interstitial once the ad lets
/// itself be closed.
///
/// Every press and release goes to the scene as a timed input event, as a
/// person's does in the window: it lands at the physics step of its time.
/// With human hands (`watch:late=MS,error=MS,skip=P`) the player still
/// works out the moment the reference player would press, and presses at
/// that moment plus its lateness and an error drawn once an approach (early
/// or late), so a player with a small error plays nearly as well and a
/// large one misses more. `mash` presses either bat at random, blind, at a
/// person's pace.
///
/// Call `Step` once per frame, before `Scene::Frame`:
///
///   Autoplayer player(seed);
///   for (;;) { player.Step(scene); scene.Frame(1.0f / 60.0f); }
class Autoplayer {
 public:
  explicit Autoplayer(std::uint64_t seed = 1);

  /// Degrees of aim the player gives up for a harder hit: a shot met late
  /// in the swing, when the bat has slowed, counts this much worse.
  float slowHitPenalty = 15.0f;
  /// Chance of letting an approach go by without pressing.
  float missChance = 0.02f;
  /// How long a press is held, in seconds.
  float holdSeconds = 0.2f;
  /// Plunger charges, as shares of the time the plunger takes to charge
  /// fully (a person charges to the power wanted, whatever the plunger's pace).
  float chargeMin = 0.45f, chargeMax = 1.1f;

  /// How the bats are worked (watch by default); the plunger is worked the
  /// same way whatever the strategy.
  void SetStrategy(const AutoplayStrategy& s);
  const AutoplayStrategy& strategy() const { return strategy_; }

  /// Closes the interstitial of a break in play once it may be closed, as
  /// the player does every frame (a replay too: the break is no input).
  static void CloseBreak(Scene& scene);
  [[gnu::hot]] void Step(Scene& scene);
  const AutoplaySummary& summary() const { return summary_; }

 private:
  struct BatState {
    SceneObject* object = nullptr;
    FlipperBat* bat = nullptr;
    std::string axis;
    glm::vec2 pivot{0.0f};
    float restAngle = 0.0f;  ///< radians, the bat's turn at rest
    float length = 2.0f;
    float along = 1.0f;          ///< +1: the bat reaches along its +x, -1: along -x
    double releaseAt = -1.0f;    ///< game time at which to let go
    double ignoreUntil = -1.0f;  ///< a missed approach is not looked at again
    float aim = -1.0f;           ///< radians: where this approach is sent (-1: not chosen yet)
    bool held = false;
    double pressedAt = -1.0f;  ///< game time of the last press, to learn the swing from
    int framesSincePress = 0;
    float offset = 0.0f;     ///< seconds: this approach's lateness and error (human hands)
    double idealAt = -1.0f;  ///< game time the reference player pressed at in this approach
    double mashAt = 0.0;     ///< with mash: game time of the next press
    BatSwing swing;
  };
  std::vector<float> aimChoices_;  ///< ChooseAim's candidates
  /// CloseBreak with the close button kept: widgets stay for the scene's
  /// life, so it is found once, not by its id every frame.
  struct CloseButton {
    const Widget* widget = nullptr;
    std::size_t lookedAmong = 0;  ///< widgets there were when it was looked for
  };
  [[gnu::hot]] static void CloseBreak(Scene& scene, CloseButton& button);
  void FindTable(Scene& scene);
  [[gnu::hot]] SceneObject* FindBall(Scene& scene);
  /// The ball's body (kept with FindBall's answer: no search a frame).
  Body* BallBody(SceneObject* ball);
  /// What the player aims at: a six or a four, by its place.
  struct Aim {
    glm::vec2 at;
    int runs;
  };
  /// Picks where this approach to the bat is sent (radians, world).
  float ChooseAim(const BatState& b);
  /// How well a meeting aims the shot: 0 is dead on, more negative worse.
  float Quality(const BatState& b, const BatSwing::Meeting& m) const;
  /// Notes the bat's turn in the frames after a press, once.
  void LearnSwing(BatState& b, double now);
  [[gnu::hot]] void WorkBat(Scene& scene, BatState& b, SceneObject* ball, double now);
  /// The blind strategies: the bats follow the clock, not the ball.
  void WorkBlind(Scene& scene);
  [[gnu::hot]] void WorkPlunger(Scene& scene, SceneObject* ball, double now);
  /// Random presses of either bat at a person's pace.
  void WorkMash(Scene& scene, double now);
  /// Queues a press (or release) of the bat's axis at game time `at`
  /// (kept in double: a float of a long run's game time is milliseconds off).
  void Queue(Scene& scene, const BatState& b, bool down, double at) const;
  /// When the reference player presses in this approach, if within
  /// `ahead` seconds from now; -1 if not.
  double IdealPress(Scene& scene, const BatState& b, const glm::vec2& p, const glm::vec2& v, double now, float ahead);
  float Uniform(float lo, float hi);
  float Gaussian(float sd);

  AutoplayStrategy strategy_;
  Random random_;
  Random mash_;
  std::vector<BatState> bats_;
  std::vector<Aim> aims_;
  PlungerBowlScript* plunger_ = nullptr;
  bool tableFound_ = false;
  CloseButton closeButton_;      ///< the interstitial's, once found
  SceneObject* ball_ = nullptr;  ///< FindBall's answer while the scene's tags stand
  Body* ballBody_ = nullptr;     ///< its body, once asked for
  std::uint64_t ballAt_ = 0;     ///< the scene's tagChanges() when it was found
  double chargeUntil_ = -1.0;
  bool charging_ = false;
  AutoplaySummary summary_;
};

}  // namespace fc
