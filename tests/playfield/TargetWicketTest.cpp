#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "playfield/BallRescue.h"
#include "playfield/BumperHatScript.h"
#include "playfield/CatchPowerPlayScript.h"
#include "playfield/PlayedAndMissed.h"
#include "playfield/CatchScript.h"
#include "playfield/DotScript.h"
#include "playfield/OneRunScript.h"
#include "engine/Body.h"
#include "engine/Input.h"
#include "engine/PhysicsScenario.h"
#include "playfield/AxisFlipperBat.h"
#include "playfield/StumpsScript.h"
#include "TargetFixture.h"

namespace fc {
namespace {

using test::TargetFixture;

/// The three ways a ball takes a wicket, each told the ball as its kind is.
struct Kind {
  const char* name;
  std::function<void(TargetFixture&, SceneObject& ball)> take;
  const char* howout;
};

const std::vector<Kind>& Kinds() {
  static const std::vector<Kind> kinds = {
      {"stumps",
       [](TargetFixture& t, SceneObject& ball) {
         auto& s = t.Target<StumpsScript>();
         s.wicket = 1, s.ball = 1, s.howout = "Bowled!";
         s.OnSensorEnter(*ball.Find<Shape>());
       },
       "Bowled!"},
      {"catch zone",
       [](TargetFixture& t, SceneObject& ball) {
         auto& s = t.Target<CatchScript>();
         s.wicket = 1, s.ball = 1, s.howout = "Caught!";
         s.OnSensorEnter(*ball.Find<Shape>());
       },
       "Caught!"},
      {"catch target",
       [](TargetFixture& t, SceneObject& ball) {
         auto& s = t.Target<CatchPowerPlayScript>();
         s.wicket = 1, s.ball = 1, s.howout = "Caught!";
         s.OnContactBegin(t.Touch(ball));
       },
       "Caught!"},
  };
  return kinds;
}

// The catch zone dismisses the batsman who hit the ball, as the stumps and
// the catch target do.
TEST(TargetWicketTest, WicketDismissesTheBatsmanNamedByTheTag) {
  struct Tag {
    const char* tag;
    int rightNo, leftNo;  // the pair's numbers after the wicket (1 and 2 before)
    const char* batOut;
  };
  const Tag tags[] = {
      {"Ball", 3, 2, "RightBatOut"},  // no side bat touched it: the right batsman
      {"RightBat", 3, 2, "RightBatOut"},
      {"LeftBat", 1, 3, "LeftBatOut"},
      {"Untagged", 1, 2, ""},
  };
  for (const Kind& kind : Kinds())
    for (const Tag& tag : tags) {
      SCOPED_TRACE(std::string(kind.name) + " after " + tag.tag);
      TargetFixture t;
      t.Innings("T20", 150, 20);
      t.match().score = 30;
      t.match().rightBatScore = 23;
      t.match().leftBatScore = 7;
      SceneObject& ball = t.Ball(tag.tag);
      kind.take(t, ball);

      EXPECT_EQ(t.scoreManager->wicket, 1);
      EXPECT_EQ(t.match().ball, 21);
      EXPECT_EQ(t.match().score, 30);
      EXPECT_TRUE(ball.removed());
      EXPECT_EQ(t.BallsOnTable(), 1) << "the next ball is on the table";
      EXPECT_EQ(t.match().activeBallsOnPlayfield, 1);
      EXPECT_EQ(t.match().rBatNo, tag.rightNo);
      EXPECT_EQ(t.match().lBatNo, tag.leftNo);
      EXPECT_EQ(t.match().batOut, tag.batOut);
      EXPECT_EQ(t.screens.prefs.GetInt(keys::BatNoScore(1)), tag.rightNo == 3 ? 23 : 0);
      EXPECT_EQ(t.screens.prefs.GetInt(keys::BatNoScore(2)), tag.leftNo == 3 ? 7 : 0);
      EXPECT_EQ(t.Texts(), std::vector<std::string>{kind.howout});
    }
}

// A ball that falls into the stumps: in an ODI one the batsman played a
// shot at runs back and is kept out (a dot ball, back to the bowler, no
// wicket); one that came off the edge of a bat a moment ago is caught
// behind (a wicket, counted as a catch); a ball no shot touched, any shot
// in a T20, or an edge long before is bowled.
TEST(TargetWicketTest, TheStumpsKeepOutAShotInAnODIAndTheKeeperCatchesAnEdge) {
  enum class Out { KeptOut, Bowled, CaughtBehind };
  using T = PlayedAndMissed::Touch;
  struct Case {
    const char* format;
    T touch;
    double secondsAgo;
    Out out;
  };
  const Case cases[] = {
      {"ODI", T::Shot, 0.1, Out::KeptOut},      {"ODI", T::None, 0.0, Out::Bowled},
      {"ODI", T::Edge, 0.3, Out::CaughtBehind}, {"T20", T::Shot, 0.1, Out::Bowled},
      {"T20", T::Edge, 0.5, Out::CaughtBehind}, {"T20", T::Edge, 2.0, Out::Bowled},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.format) + ", touch " + std::to_string(static_cast<int>(c.touch)) + ", " +
                 std::to_string(c.secondsAgo) + " s ago");
    TargetFixture t;
    t.Innings(c.format, 300, 20);
    auto& stumps = t.Target<StumpsScript>();
    stumps.wicket = 1, stumps.ball = 1, stumps.howout = "Bowled!", stumps.keptOutODI = true;
    stumps.caughtBehind = true, stumps.edgeSeconds = 1.0f;
    SceneObject& ball = t.Ball("LeftBat");
    ball.Attach<BallRescue>().FloatingTextTemplate = t.Floating;
    auto& played = ball.Attach<PlayedAndMissed>();
    t.screens.Frames(1);
    const double now = t.screens.scene().clock().gameSeconds();
    if (c.touch != T::None) played.NoteTouch(c.touch == T::Shot, now - c.secondsAgo);
    const int dots = t.scoreManager->dotBall;
    stumps.OnSensorEnter(*ball.Find<Shape>());
    const bool keptOut = c.out == Out::KeptOut;
    EXPECT_EQ(t.scoreManager->wicket, keptOut ? 0 : 1);
    EXPECT_EQ(t.match().ball, 21);
    EXPECT_EQ(t.scoreManager->dotBall, dots + (keptOut ? 1 : 0));
    EXPECT_EQ(ball.removed(), !keptOut) << "a kept-out ball goes back to the bowler";
    EXPECT_EQ(stumps.lastWasCaught(), c.out == Out::CaughtBehind);
    if (keptOut) {
      EXPECT_EQ(t.Texts().back(), "Kept out");
    } else {
      EXPECT_EQ(t.match().batOut, "LeftBatOut") << "the batsman who last hit it is out";
    }
  }
}

// A ball that comes onto a bat held up and still is blocked; with an edge
// on the bat, one met on the bat's outer half takes the edge and the
// keeper catches it (a wicket, counted as a catch); nearer the pivot it is
// still a block (a dot ball, back to the bowler).
TEST(TargetWicketTest, ABallBlockedOnTheBatsOuterHalfIsCaughtBehind) {
  struct Case {
    const char* what;
    float x;  ///< where the ball comes down onto the raised bat's face
    float edgeShare;
    bool caught;
  };
  const Case cases[] = {
      {"near the tip: edged and caught", 1.3f, 0.5f, true},
      {"near the pivot: blocked", 0.45f, 0.5f, false},
      {"near the tip of a bat without an edge: blocked", 1.3f, 0.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TargetFixture t;
    t.Innings("T20", 150, 10);
    auto& stumps = t.Target<StumpsScript>();
    stumps.wicket = 1, stumps.ball = 1, stumps.howout = "Bowled!";
    Scene& s = t.screens.scene();
    // A bat from (0, 0), 2.2 long, that swings 45 degrees up.
    SceneObject& batObject = test::MakeBat(s, {0, 0}, 2.2f, 0.0f, 45.0f);
    batObject.Attach<SoundSource>();
    auto& bat = batObject.Attach<LeftFlipperBatScript>();
    bat.inputName = AxisName::LeftBat;
    bat.pressedPosition = 45.0f;
    SceneObject& ball = t.Ball("LeftBat", {1.0f, 6.0f, 0.0f});
    ball.Attach<BallRescue>().FloatingTextTemplate = t.Floating;
    auto& played = ball.Attach<PlayedAndMissed>();
    played.blocks = true;
    played.edgeShare = c.edgeShare;
    t.screens.Frames(3);
    s.input().SetAxis(AxisName::LeftBat, 1.0f);
    t.screens.Frames(20);  // up and still
    ball.Find<Body>()->SetPosition({c.x, c.x + 0.6f});
    ball.Find<Body>()->SetVelocity({0.0f, -6.0f});
    // Until the ball is edged or blocked: either ends it, and a caught ball is
    // gone from the scene, so it is not asked.
    for (int frame = 0; frame < 15 && PlayedAndMissed::edges(s) + PlayedAndMissed::blocked(s) == 0; ++frame)
      t.screens.Frames(1);
    EXPECT_EQ(t.scoreManager->wicket, c.caught ? 1 : 0);
    EXPECT_EQ(PlayedAndMissed::edges(s), c.caught ? 1 : 0);
    EXPECT_EQ(PlayedAndMissed::blocked(s), c.caught ? 0 : 1);
    EXPECT_EQ(t.match().ball, 11) << "one ball either way";
    EXPECT_EQ(stumps.lastWasCaught(), c.caught);
    if (c.caught) {
      EXPECT_EQ(t.match().batOut, "LeftBatOut");
      EXPECT_EQ(t.Texts().back(), "Caught behind!");
    }
  }
}

// A bumper that pays nothing counts its ball as a dot ball.
TEST(TargetWicketTest, ABumperOfNoRunsIsADotBall) {
  TargetFixture t;
  t.Innings("T20", 150, 10);
  auto& bumper = t.Target<BumperHatScript>();
  bumper.score = 0, bumper.ball = 1;
  bumper.OnContactBegin(t.Touch(t.Ball("RightBat")));
  EXPECT_EQ(t.scoreManager->dotBall, 1);
  EXPECT_EQ(t.match().ball, 11);
  EXPECT_EQ(t.match().score, 0);
}

// The ball runs onto two targets in the innings' last physics step: the
// first counts the last ball, the second a ball past it. The innings is
// decided all the same (it stood stopped, undecided, for ever).
TEST(TargetWicketTest, TwoContactsInTheLastStepStillDecideTheInnings) {
  TargetFixture t;
  t.Innings("T20", 150, 119);
  auto& one = t.Target<OneRunScript>();
  one.score = 1, one.ball = 1;
  auto& dot = t.Target<DotScript>();
  dot.ball = 1;
  SceneObject& ball = t.Ball("RightBat", {0.0f, -1.2f, 0.0f});
  ball.Find<Body>()->SetVelocity({0.0f, 30.0f});
  for (int frame = 0; frame < 30 && t.match().gameResult.empty(); ++frame) t.screens.Frames(1);
  EXPECT_GE(t.match().ball, 120);
  EXPECT_EQ(t.match().gameResult, "Lost");
}

TEST(TargetWicketTest, OneBallTakesOneWicket) {
  // The ball falls into the catch zone and the stumps in the same step.
  TargetFixture t;
  t.Innings("T20", 150, 20);
  auto& zone = t.Target<CatchScript>();
  auto& stumps = t.Target<StumpsScript>();
  zone.wicket = stumps.wicket = 1;
  zone.ball = stumps.ball = 1;
  SceneObject& ball = t.Ball("RightBat");
  zone.OnSensorEnter(*ball.Find<Shape>());
  stumps.OnSensorEnter(*ball.Find<Shape>());
  EXPECT_EQ(t.scoreManager->wicket, 1);
  EXPECT_EQ(t.match().ball, 21);
  EXPECT_EQ(t.BallsOnTable(), 1);
  EXPECT_EQ(t.match().currentBallAmount, t.match().startBallAmount - 2);
}

// A wicket on the innings' last ball brings in a fresh ball before the ball
// is counted; the close took the old ball off (still in the scene until
// the frame ends) and left the fresh one in play.
TEST(TargetWicketTest, AWicketOnTheLastBallLeavesNoBallOnTheTable) {
  for (const Kind& kind : Kinds())
    for (const char* tag : {"Ball", "LeftBat", "RightBat"}) {
      SCOPED_TRACE(std::string(kind.name) + " after " + tag);
      TargetFixture t;
      t.Innings("T20", 150, 119);
      t.scoreManager->wicket = 4;
      t.scoreManager->wicketRemain = 6;
      SceneObject& ball = t.Ball(tag);
      kind.take(t, ball);
      EXPECT_EQ(t.match().gameResult, "Lost");
      EXPECT_EQ(t.match().ball, 120);
      EXPECT_EQ(t.BallsOnTable(), 0);
      EXPECT_EQ(t.match().activeBallsOnPlayfield, 0);
      t.screens.Frames(1);
      EXPECT_EQ(t.BallsOnTable(), 0);
    }
}

TEST(TargetWicketTest, TenthWicketEndsTheInningsWithTheCardClosedOnce) {
  TargetFixture t;
  t.Innings("T20", 150, 80);
  t.match().score = 120;
  t.scoreManager->wicket = 9;
  t.scoreManager->wicketRemain = 1;
  t.match().currentBallAmount = 0;
  t.match().rBatNo = 11;
  t.match().lBatNo = 10;
  t.match().rightBatScore = 55;
  t.match().leftBatScore = 12;
  auto& stumps = t.Target<StumpsScript>();
  stumps.wicket = 1, stumps.ball = 1;
  SceneObject& ball = t.Ball("RightBat");
  stumps.OnSensorEnter(*ball.Find<Shape>());

  EXPECT_EQ(t.match().gameResult, "Lost");
  EXPECT_EQ(t.screens.scene().clock().scale, 0.0f);
  EXPECT_EQ(t.BallsOnTable(), 0) << "no ball after the last wicket";
  EXPECT_EQ(t.screens.prefs.GetInt(keys::BatNoScore(11)), 55);
  EXPECT_EQ(t.screens.prefs.GetInt(keys::BatNoScore(10)), 12);
  EXPECT_EQ(t.screens.prefs.GetInt(keys::FiftyScore), 1);
}

}  // namespace
}  // namespace fc
