#include <string>

#include <gtest/gtest.h>

#include "engine/Body.h"
#include "engine/Hinge.h"
#include "engine/Input.h"
#include "engine/PhysicsScenario.h"
#include "engine/SoundSource.h"
#include "engine/Text3D.h"
#include "playfield/AxisFlipperBat.h"
#include "playfield/BallRescue.h"
#include "playfield/PlayedAndMissed.h"
#include "support/SceneFixture.h"

namespace fc {
namespace {

/// No slope, a bowler's run-up, and a left bat lying flat from (0, 0) to
/// (2.2, 0) that swings 45 degrees up on the left bat's input.
void FlatTableWithALeftBat(Scene& scene) {
  scene.physics().SetGravity({0.0f, 0.0f});
  scene.CreateObject("Runup1", "Runup").position = {3.0f, 6.0f, 0.0f};
  SceneObject& batObject = test::MakeBat(scene, {0, 0}, 2.2f, 0.0f, 45.0f);
  batObject.Attach<SoundSource>();
  auto& bat = batObject.Attach<LeftFlipperBatScript>();
  bat.inputName = AxisName::LeftBat;
  bat.pressedPosition = 45.0f;
}

// A bat lying flat from (0, 0) to (2.2, 0) that swings 45 degrees up, and a
// ball held where it is put (no slope); the press comes a few frames in.
// Only a swing that misses a ball in reach is played and missed.
TEST(PlayedAndMissed, ASwingThatMissesABallInReachIsADotBallAndOneThatHitsIsNot) {
  struct Case {
    const char* what;
    glm::vec2 ball;
    bool missed;
  };
  const Case cases[] = {
      {"the ball just past the tip, in reach: the bat misses it", {2.6f, 0.5f}, true},
      {"the ball over the face: the bat hits it", {1.5f, 0.6f}, false},
      {"the ball far up the table: no swing at it", {1.0f, 4.0f}, false},
      {"the ball below the bat: gone by", {1.5f, -1.5f}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::SceneFixture f;
    FlatTableWithALeftBat(f.scene());
    SceneObject& ball = test::MakeBall(f.scene(), c.ball);
    ball.Attach<BallRescue>();
    ball.Attach<PlayedAndMissed>();
    f.Frames(3);
    ball.Find<Body>()->SetVelocity({0.0f, -0.01f});  // coming down, barely
    f.scene().input().SetAxis(AxisName::LeftBat, 1.0f);
    f.Frames(20);
    EXPECT_EQ(PlayedAndMissed::misses(f.scene()), c.missed ? 1 : 0);
    EXPECT_EQ(BallRescue::deadBalls(f.scene()), c.missed ? 1 : 0);
    if (c.missed) {
      EXPECT_NEAR(ball.position.x, 3.0f, 0.2f) << "back to the bowler";
      EXPECT_EQ(ball.tag(), "Ball") << "a new delivery";
    }
    EXPECT_EQ(ball.Find<PlayedAndMissed>()->lastTouchWasShot(), !c.missed && c.ball.y > 0.0f && c.ball.y < 1.0f)
        << "only the swing that met it was a shot";
  }
}

// With `anyWay` a swing at a ball going up the table in reach misses it too,
// but only before a bat has met the ball: a second press at a ball the bat
// just hit away misses nothing (the shot stands), while a swing at that ball
// coming back down is still played and missed.
TEST(PlayedAndMissed, ABallABatHitGoingAwayIsNoMissButOneComingBackIs) {
  struct Case {
    const char* what;
    bool hitFirst;  ///< the bat met the ball earlier in this delivery
    float vy;       ///< the ball's speed up the table at the second swing
    bool missed;
  };
  const Case cases[] = {
      {"untouched, going up in reach: missed", false, 0.5f, true},
      {"just hit, going away in reach: no miss", true, 0.5f, false},
      {"hit, coming back down in reach: missed", true, -0.5f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::SceneFixture f;
    FlatTableWithALeftBat(f.scene());
    SceneObject& ball = test::MakeBall(f.scene(), {1.5f, 0.6f});
    ball.Attach<BallRescue>();
    auto& played = ball.Attach<PlayedAndMissed>();
    played.anyWay = true;
    f.Frames(3);
    Body& body = *ball.Find<Body>();
    if (c.hitFirst) {  // a shot over the bat's face, then the bat back down
      f.scene().input().SetAxis(AxisName::LeftBat, 1.0f);
      f.Frames(20);
      f.scene().input().SetAxis(AxisName::LeftBat, 0.0f);
      f.Frames(20);
      ASSERT_TRUE(played.lastTouchWasShot());
      ASSERT_EQ(PlayedAndMissed::misses(f.scene()), 0);
    }
    // Just past the tip, in reach, where the swing cannot meet it.
    body.SetPosition({2.6f, 0.5f});
    body.SetVelocity({0.0f, c.vy});
    f.scene().input().SetAxis(AxisName::LeftBat, 1.0f);
    f.Frames(20);
    EXPECT_EQ(PlayedAndMissed::misses(f.scene()), c.missed ? 1 : 0);
    EXPECT_EQ(BallRescue::deadBalls(f.scene()), c.missed ? 1 : 0);
  }
}

// A bat held up still (its swing over) stops a ball that comes onto it: a
// block, a dead ball, back to the bowler. A bat swinging up into the ball
// plays a shot; a bat let go before the ball comes is no block.
TEST(PlayedAndMissed, ABatHeldUpStillBlocksTheBall) {
  struct Case {
    const char* what;
    int framesUpBefore;  ///< frames the bat is held up before the ball comes (-1: let go again)
    bool blocked;
  };
  const Case cases[] = {
      {"held up for half a second: blocked", 30, true},
      {"pressed as the ball comes: a shot, no block", 0, false},
      {"raised and let go again: the ball meets a bat at rest", -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::SceneFixture f;
    FlatTableWithALeftBat(f.scene());
    SceneObject& ball = test::MakeBall(f.scene(), {1.0f, 6.0f});
    ball.Attach<BallRescue>();
    ball.Attach<PlayedAndMissed>().blocks = true;
    f.Frames(3);
    f.scene().input().SetAxis(AxisName::LeftBat, 1.0f);
    f.Frames(c.framesUpBefore < 0 ? 30 : c.framesUpBefore);
    if (c.framesUpBefore < 0) {
      f.scene().input().SetAxis(AxisName::LeftBat, 0.0f);
      f.Frames(30);
    }
    // Onto the bat's face from above, as a ball comes down the table.
    ball.Find<Body>()->SetPosition({1.0f, 1.6f});
    ball.Find<Body>()->SetVelocity({0.0f, -6.0f});
    f.Frames(15);
    EXPECT_EQ(PlayedAndMissed::blocked(f.scene()), c.blocked ? 1 : 0);
    EXPECT_EQ(BallRescue::deadBalls(f.scene()), c.blocked ? 1 : 0);
    if (c.blocked) {
      EXPECT_NEAR(ball.position.x, 3.0f, 0.2f) << "back to the bowler";
    }
  }
}

}  // namespace
}  // namespace fc
