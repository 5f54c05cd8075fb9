#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/Body.h"

#include "engine/PhysicsScenario.h"
#include "match/MatchState.h"
#include "playfield/BallRescue.h"
#include "playfield/PlungerBowlScript.h"
#include "support/SceneFixture.h"

namespace fc {
namespace {

/// A ball dropped into a narrow pit of two walls and a floor, where it
/// comes to rest (the floor is a plunger when `onBowler`).
struct Pit {
  explicit Pit(bool onBowler) {
    f.scene().physics().SetGravity({0, -12});
    SceneObject& floor = test::MakeBox(f.scene(), "floor", {0, 0}, {1, 0.2f});
    if (onBowler) floor.Attach<PlungerBowlScript>();
    test::MakeBox(f.scene(), "left", {-0.5f, 1}, {0.1f, 1});
    test::MakeBox(f.scene(), "right", {0.5f, 1}, {0.1f, 1});
    rescue = &ball.Attach<BallRescue>();
  }
  test::SceneFixture f;
  SceneObject& ball = test::MakeBall(f.scene(), {0, 1});
  BallRescue* rescue = nullptr;
};

TEST(BallRescue, ABallStuckAwayFromABowlerIsNudgedAfterFiveSeconds) {
  Pit p(false);
  p.f.Frames(60 * 5 - 10);  // resting, but not for five seconds yet
  EXPECT_EQ(BallRescue::rescues(p.f.scene()), 0);
  p.f.Frames(30);
  EXPECT_EQ(BallRescue::rescues(p.f.scene()), 1);
  p.f.Frames(60 * 6);
  EXPECT_EQ(BallRescue::rescues(p.f.scene()), 2) << "still stuck: nudged again, five seconds later";
}

// The pit holds the ball whatever the nudges do: after the third one fails
// the ball is dead, and goes back to the run-up point at rest.
TEST(BallRescue, ABallTheNudgesCannotFreeIsCalledDeadAndGoesBackToTheBowler) {
  Pit p(false);
  SceneObject& runup = p.f.scene().CreateObject("Runup1", "Runup");
  runup.position = {3.0f, 4.0f, 0.0f};
  p.f.Frames(60 * 5 * 3 + 30);
  EXPECT_EQ(BallRescue::rescues(p.f.scene()), 3);
  EXPECT_EQ(BallRescue::deadBalls(p.f.scene()), 0);
  p.f.Frames(60 * 5);
  EXPECT_EQ(BallRescue::rescues(p.f.scene()), 3) << "no fourth nudge";
  EXPECT_EQ(BallRescue::deadBalls(p.f.scene()), 1);
  EXPECT_NEAR(p.ball.position.x, 3.0f, 0.01f);
  EXPECT_GT(p.ball.position.y, 3.0f) << "at the run-up point, falling from it";
}

// A ball kept moving on one spot (as a soft bat juggles it, never still,
// never resting on the bat) is dead after eight seconds of it; one that
// moves as far round a wider circle is left to play.
TEST(BallRescue, ABallJuggledOnOneSpotIsDeadWhateverTheBatsDo) {
  struct Case {
    float radius;
    bool dead;
  };
  for (const Case c : {Case{0.6f, true}, Case{1.6f, false}}) {
    test::SceneFixture f;
    SceneObject& runup = f.scene().CreateObject("Runup1", "Runup");
    runup.position = {3.0f, 4.0f, 0.0f};
    SceneObject& ball = test::MakeBall(f.scene(), {0, 0});
    ball.Attach<BallRescue>();
    f.Frames(1);
    auto* rb = ball.Find<Body>();
    int frames = 0;
    for (; frames < 60 * 12 && BallRescue::deadBalls(f.scene()) == 0; ++frames) {
      const float a = static_cast<float>(frames) * 0.35f;  // about 3 turns a second
      rb->SetPosition({c.radius * std::cos(a), c.radius * std::sin(a)});
      rb->SetVelocity({0.0f, 0.0f});
      f.Frames(1);
    }
    SCOPED_TRACE("a circle of radius " + std::to_string(c.radius));
    EXPECT_EQ(BallRescue::deadBalls(f.scene()), c.dead ? 1 : 0);
    if (c.dead) {
      EXPECT_NEAR(frames, 60 * 8, 3) << "eight seconds of juggling";
    }
    EXPECT_EQ(BallRescue::rescues(f.scene()), 0) << "never still: never nudged";
  }
}

// A ball kept moving about the table (never still, never in one small
// circle) ends its delivery at the limit in an ODI, and plays on in a T20.
TEST(BallRescue, AnODIDeliveryInPlayTooLongIsDeadAndAT20OnePlaysOn) {
  struct Case {
    const char* format;
    bool dead;
  };
  for (const Case c : {Case{"ODI", true}, Case{"T20", false}}) {
    SCOPED_TRACE(c.format);
    test::SceneFixture f;
    MatchState::Of(f.scene()).currentFormat = c.format;
    SceneObject& ball = test::MakeBall(f.scene(), {0, 0});
    ball.Attach<BallRescue>().deliverySecondsODI = 2.0f;
    auto* rb = ball.Find<Body>();
    int frames = 0;
    for (; frames < 60 * 4 && BallRescue::deadBalls(f.scene()) == 0; ++frames) {
      rb->SetPosition({3.0f * std::cos(static_cast<float>(frames) * 0.05f), 0.0f});
      rb->SetVelocity({0.0f, 0.0f});
      f.Frames(1);
    }
    EXPECT_EQ(BallRescue::deadBalls(f.scene()), c.dead ? 1 : 0);
    if (c.dead) {
      EXPECT_NEAR(frames, 60 * 2, 3) << "two seconds in play";
    }
  }
}

TEST(BallRescue, ABallOnABowlerIsLeftForTheBowler) {
  Pit p(true);
  p.f.Frames(60 * 12);
  EXPECT_EQ(BallRescue::rescues(p.f.scene()), 0);
}

TEST(BallRescue, AStoppedGameDoesNotCountAsRest) {
  Pit p(false);
  p.f.Frames(60 * 4);
  p.f.scene().clock().scale = 0.0f;
  p.f.Frames(60 * 10);
  EXPECT_EQ(BallRescue::rescues(p.f.scene()), 0);
}

}  // namespace
}  // namespace fc
