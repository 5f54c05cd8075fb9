#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/Behaviour.h"

namespace fc {

class Body;
class FlipperBat;
class Hinge;
class SceneObject;
class StumpsScript;

/// On the ball: a swing that misses a ball in reach is a dot ball, "played
/// and missed", as in cricket. A bat pressed while the ball comes down
/// within `reach` of the bat's length from its pivot (not already on the
/// bat), that completes its swing, swings for `swingSeconds`, or is let go
/// after going `tapShare` of the way, without touching the ball, has missed: the ball is dead (see `BallRescue`), goes
/// back to the bowler and counts one ball and no run.
///
/// So a person a little late or early loses a ball, not a wicket or the
/// ball's run down the table, and blind flapping at the ball wastes balls.
///
/// It also tells how the bat last met the ball: a shot (swinging at it), an
/// edge (a bat at rest or dropping back), or no bat at all. With `blocks`,
/// a ball that comes onto a bat held up and still (the swing over) is
/// blocked: a dot ball, dead, back to the bowler, as a forward defensive
/// stroke is in cricket; a bat held up waiting for the ball scores nothing.
/// A bat that was held up for `noShotSeconds` before the ball came offered
/// no shot at all: leg before wicket (`StumpsScript::Lbw`), so holding both
/// bats up is no way to bat out an innings. With `edgeShare`, a ball blocked
/// on the bat's outer end (that share of its length) takes the edge and is
/// caught behind (`StumpsScript::CaughtBehind`): a bat put out to block
/// the ball wherever it comes is a risk; a swing at the ball is not.
class PlayedAndMissed : public Behaviour {
 public:
  /// How the bat last met the ball in this delivery.
  enum class Touch { None, Shot, Edge };

  float reach = 0.6f;  ///< beyond the bat's length, world units
  float below = 0.6f;  ///< below the pivot: a ball past the bat is no miss (it may be bowled)
  /// A ball in reach going up the table counts too, not only one coming
  /// down, until a bat has met it in this delivery (a ball hit away is no miss).
  bool anyWay = false;
  float swingSeconds = 0.15f;  ///< the longest a swing is watched
  float swungShare = 0.9f;     ///< of the way to the pressed angle: the swing is over
  float tapShare = 0.3f;       ///< of the way: a bat let go after this much was swung at the ball
  float shotSpeed = 60.0f;     ///< degrees a second towards the pressed angle: a swing, not a bat held still
  std::string missedText = "Played and missed";
  bool blocks = false;  ///< a bat held up and still blocks the ball (a dot ball)
  std::string blockedText = "Blocked";
  /// A bat held up this long (game s) before it blocks the ball offered no
  /// shot: the batsman is out leg before wicket (0: never).
  float noShotSeconds = 0.0f;
  /// The outer share of the bat's length that is its edge: a ball blocked
  /// there is caught behind (0: no edge, every block is a dot).
  float edgeShare = 0.0f;

  void OnFirstFrame() override;
  [[gnu::hot]] void OnFrame() override;
  void OnContactBegin(const Contact& contact) override;
  void OnContactEnd(const Contact& contact) override;

  /// True when the last bat the ball touched was swinging at it (moving
  /// towards its pressed angle): the batsman played a shot. A bounce off a
  /// bat at rest or held still is no shot. A dead ball starts afresh.
  bool lastTouchWasShot() const { return touch_ == Touch::Shot; }
  Touch lastTouch() const { return touch_; }
  /// Game time of the last bat touch (-1: none in this delivery).
  double lastTouchAt() const { return touchAt_; }
  /// Notes a bat's touch at game time `at`: a shot or an edge.
  void NoteTouch(bool shot, double at = 0.0) {
    touch_ = shot ? Touch::Shot : Touch::Edge;
    touchAt_ = at;
    bumpersSinceTouch_ = 0;
  }
  void Forget() {
    touch_ = Touch::None;
    touchAt_ = -1.0;
    bumpersSinceTouch_ = 0;
  }
  /// Notes a bumper the ball met; returns how many bumpers it met before
  /// since a bat last touched it in this delivery (0: this is the first).
  int NoteBumper() { return bumpersSinceTouch_++; }

  /// Balls blocked in this scene, and batsmen out leg before wicket.
  static int& blocked(Scene& scene);
  static int& lbws(Scene& scene);
  static int& edges(Scene& scene);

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
    bool touching = false;       ///< the ball touches it now
    double watchUntil = -1.0;    ///< game time: a swing at the ball being watched
    bool touched = false;        ///< the watched swing met the ball
    float swungMost = 0.0f;      ///< the farthest share of the way the watched swing went
    double pressedSince = -1.0;  ///< game time the bat went up (-1: down)
  };
  Bat* BatOf(const SceneObject* o);
  StumpsScript* Stumps();
  /// The bat's share of the way from rest to pressed (1 without a hinge).
  static float Swung(const Bat& b);
  std::vector<Bat> bats_;
  Touch touch_ = Touch::None;
  const Body* body_ = nullptr;  ///< the ball's body, once found
  double touchAt_ = -1.0;
  int bumpersSinceTouch_ = 0;
};

}  // namespace fc
