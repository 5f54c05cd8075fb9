#include <gtest/gtest.h>

#include "engine/PhysicsScenario.h"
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
