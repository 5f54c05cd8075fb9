/*
 * Checks what a scoring target does to the match when a ball touches it: runs, ball count, tally,
 * batsman's credit, texts, sound and the push on the ball. A table of target kinds is crossed with
 * the ball's tags, since the tag decides which batsman earns the runs. Further tests cover the
 * rules around a hit, such as the winning run, a ball already taken off and a rattle between
 * bumpers. Most contacts are direct calls on a fixture whose innings has been started; one test
 * lets the physics make the contact.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "playfield/BumperHatScript.h"
#include "playfield/DotScript.h"
#include "playfield/FourRunScript.h"
#include "playfield/OneRunScript.h"
#include "playfield/PlayedAndMissed.h"
#include "playfield/SixRunScript.h"
#include "playfield/WideBallScript.h"
#include "TargetFixture.h"

namespace fc {
namespace {

using test::TargetFixture;

/// One kind of run target, made with its runs, one ball and a tally of 1.
struct Kind {
  const char* name;
  // Makes the target inside the given fixture and returns it as its base type, so one loop can
  // send the same contact to different scripts.
  std::function<Behaviour&(TargetFixture&)> make;
  int runs;
  // A pointer to the tally's field in `ScoreManager`, so the test can look up the right counter on
  // each fixture's own manager.
  int ScoreManager::*tally;  // nullptr: the kind has none
  std::vector<std::string> texts;
  bool creditsBatsman;
};

// The table is built once, on the first call, and then shared. That is harmless between cases
// because the functions capture nothing and make a new target in the fixture they are given.
const std::vector<Kind>& Kinds() {
  static const std::vector<Kind> kinds = {
      {"one",
       [](TargetFixture& t) -> Behaviour& {
         // The explicit return type matters: without it the lambda would return `x` by value
         // instead of a reference to the target in the fixture.
         auto& x = t.Target<OneRunScript>();
         x.score = 1, x.ball = 1, x.oneRun = 1;
         return x;
       },
       1,
       &ScoreManager::oneRun,
       {"1"},
       true},
      {"four",
       [](TargetFixture& t) -> Behaviour& {
         auto& x = t.Target<FourRunScript>();
         x.score = 4, x.ball = 1, x.fourRun = 1;
         return x;
       },
       4,
       &ScoreManager::fourRun,
       {"4", "Four"},
       true},
      {"six",
       [](TargetFixture& t) -> Behaviour& {
         auto& x = t.Target<SixRunScript>();
         x.score = 6, x.ball = 1, x.sixRun = 1;
         return x;
       },
       6,
       &ScoreManager::sixRun,
       {"6", "Six"},
       true},
      {"dot",
       [](TargetFixture& t) -> Behaviour& {
         // This one pays a run and is still tallied as a dot ball, and the run goes to the team
         // without a batsman's credit.
         auto& x = t.Target<DotScript>();
         x.score = 1, x.ball = 1, x.dotBall = 1;
         return x;
       },
       1,
       &ScoreManager::dotBall,
       {"1"},
       false},
      {"wide",
       [](TargetFixture& t) -> Behaviour& {
         // The text shown is the `wideball` string, not the number of runs. A wide is set up here
         // to count as a ball like the others.
         auto& x = t.Target<WideBallScript>();
         x.score = 1, x.ball = 1, x.wideball = "Wide";
         return x;
       },
       1,
       nullptr,
       {"Wide"},
       false},
      {"bumper",
       [](TargetFixture& t) -> Behaviour& {
         auto& x = t.Target<BumperHatScript>();
         x.score = 2, x.ball = 1;
         return x;
       },
       2,
       nullptr,
       {"2"},
       false},
  };
  return kinds;
}

// Adding the tallies together shows up a hit counted under a second kind: a sum of 1 with the
// kind's own tally at 1 means the other four stayed at 0. Wickets are not part of it.
int TallySum(const ScoreManager& sm) { return sm.oneRun + sm.twoRun + sm.fourRun + sm.sixRun + sm.dotBall; }

TEST(TargetScoringTest, EachKindCountsAndCreditsByTheBallsTag) {
  struct Tag {
    const char* tag;
    bool right;
    bool left;
  };
  // A ball still tagged "Ball" belongs to the right batsman. One with an unknown tag scores and
  // counts as usual, but nobody is credited.
  const Tag tags[] = {
      {"Ball", true, false},  // no side bat touched it yet
      {"RightBat", true, false},
      {"LeftBat", false, true},
      {"Untagged", false, false},
  };
  for (const Kind& kind : Kinds())
    for (const Tag& tag : tags) {
      SCOPED_TRACE(std::string(kind.name) + " after " + tag.tag);
      TargetFixture t;
      t.Innings("T20", 150);
      Behaviour& target = kind.make(t);
      SceneObject& ball = t.Ball(tag.tag);
      target.OnContactBegin(t.Touch(ball));

      EXPECT_EQ(t.match().score, kind.runs);
      EXPECT_EQ(t.match().ball, 1);
      EXPECT_EQ(TallySum(*t.scoreManager), kind.tally ? 1 : 0);
      if (kind.tally) {
        EXPECT_EQ(t.scoreManager->*kind.tally, 1);
      }
      const bool credited = kind.creditsBatsman;
      // For example, a six off "LeftBat" must leave 0 for the right batsman and 6 for the left,
      // while a dot or a bumper leaves both at 0.
      EXPECT_EQ(t.match().rightBatScore, credited && tag.right ? kind.runs : 0);
      EXPECT_EQ(t.match().leftBatScore, credited && tag.left ? kind.runs : 0);
      EXPECT_EQ(t.Texts(), kind.texts);
      EXPECT_EQ(TargetFixture::Sound(target).playCount(), 1);
      EXPECT_FALSE(ball.removed()) << "the ball stays on the table";
    }
}

TEST(TargetScoringTest, TextsNeedTheFloatingTemplate) {
  struct Case {
    bool floating;
    bool flashing;
    std::vector<std::string> texts;
  };
  // The flashing text depends on the floating one: with the flashing template alone, nothing is
  // shown.
  const Case cases[] = {
      {true, true, {"4", "Four"}},
      {true, false, {"4"}},
      {false, true, {}},
      {false, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "floating " << c.floating << ", flashing " << c.flashing);
    TargetFixture t;
    t.Innings("T20", 150);
    auto& four = t.Target<FourRunScript>();
    four.score = 4;
    // The target comes from the fixture with both templates set, so a case takes away the ones it
    // does not want.
    if (!c.floating) four.FloatingTextTemplate.reset();
    if (!c.flashing) four.FlashingTextTemplate.reset();
    four.OnContactBegin(t.Touch(t.Ball("Ball")));
    EXPECT_EQ(t.Texts(), c.texts);
    EXPECT_EQ(t.match().score, 4) << "a missing template only means no text";
  }
}

// The batsman is credited before the runs can end the innings, so the
// innings close writes the winning hit onto the card.
TEST(TargetScoringTest, WinningHitIsOnTheCard) {
  struct Case {
    const char* tag;
    int bowled;  // 119: the winning four is also the last ball
    int card1, card2;
    int fifties;
  };
  // The four lifts the right batsman from 48 to 52, which is also a fifty, or the left one from 10
  // to 14, which leaves 48 on the other line and no fifty. A credit given after the close would
  // leave 48 and 10 on the card.
  const Case cases[] = {
      {"RightBat", 119, 52, 10, 1}, {"Ball", 119, 52, 10, 1},   {"LeftBat", 119, 48, 14, 0},
      {"RightBat", 60, 52, 10, 1},  {"LeftBat", 60, 48, 14, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tag << " at ball " << c.bowled + 1);
    TargetFixture t;
    t.Innings("T20", 100, c.bowled);
    // 96 and the four make 100, and reaching the target is enough to win.
    t.match().score = 96;
    t.match().rightBatScore = 48;  // batsman 1
    t.match().leftBatScore = 10;   // batsman 2
    auto& four = t.Target<FourRunScript>();
    four.score = 4, four.ball = 1, four.fourRun = 1;
    four.OnContactBegin(t.Touch(t.Ball(c.tag)));

    EXPECT_EQ(t.match().gameResult, "Won");
    EXPECT_EQ(t.screens.prefs.GetInt(keys::BatNoScore(1)), c.card1);
    EXPECT_EQ(t.screens.prefs.GetInt(keys::BatNoScore(2)), c.card2);
    EXPECT_EQ(t.screens.prefs.GetInt(keys::HighBatScore), std::max(c.card1, c.card2));
    EXPECT_EQ(t.screens.prefs.GetInt(keys::FiftyScore), c.fifties);
  }
}

TEST(TargetScoringTest, BallTakenOffCountsNothingMore) {
  TargetFixture t;
  t.Innings("T20", 150);
  auto& four = t.Target<FourRunScript>();
  four.score = 4, four.ball = 1;
  SceneObject& ball = t.Ball("RightBat");
  // Removal takes effect at the end of the frame, so the object still exists and a contact with it
  // can still arrive. The script has to notice by itself that the ball is out of play.
  t.screens.scene().Remove(ball);  // as a wicket earlier in the frame does
  four.OnContactBegin(t.Touch(ball));
  EXPECT_EQ(t.match().score, 0);
  EXPECT_EQ(t.match().ball, 0);
  EXPECT_EQ(t.match().rightBatScore, 0);
  EXPECT_EQ(TargetFixture::Sound(four).playCount(), 0);
  EXPECT_TRUE(t.Texts().empty());
}

TEST(TargetScoringTest, PushesTheBallAwayFromTheTarget) {
  TargetFixture t;
  t.Innings("T20", 150);
  auto& bumper = t.Target<BumperHatScript>();
  // The ball lies straight below the target, so a push away from it points down and has no
  // sideways part.
  SceneObject& ball = t.Ball("Ball", {0.0f, -1.0f, 0.0f});
  bumper.OnContactBegin(t.Touch(ball));
  t.screens.Frames(1);
  const glm::vec2 v = ball.Find<Body>()->velocity();
  EXPECT_LT(v.y, 0.0f);
  EXPECT_NEAR(v.x, 0.0f, 1e-5f);
}

// A ball rattling from bumper to bumper after one shot: with the rattle
// rule a T20 counts the first bumper's run, then one dot ball, then nothing
// (the bumpers only kick the ball on) until a bat touches it again. Without
// the rule, in an ODI (where no bumper pays) or on a ball that keeps no
// count of its touches, every bumper is a ball.
TEST(TargetScoringTest, ARattleBetweenTheBumpersIsOneRunAndOneDotAShot) {
  // Running totals after a contact, not what that contact added.
  struct After {
    int runs, balls, dots;
  };
  struct Case {
    const char* format;
    bool rattle;
    bool counted;              // the ball keeps its touches (`PlayedAndMissed`)
    // Five entries go with six hits, because the touch of the bat has none.
    std::vector<After> after;  // bumper, bumper, bumper, top bumper, a bat, bumper
  };
  // In the first row the first bumper gives 1 run and ball 1, and the second gives ball 2 as a
  // dot. The third and the top one change nothing, and after the bat a bumper pays again: 2 runs,
  // 3 balls, 1 dot. Without the rule the low bumper pays each time, and the top one, worth 0, adds
  // a dot.
  const Case cases[] = {
      {"T20", true, true, {{1, 1, 0}, {1, 2, 1}, {1, 2, 1}, {1, 2, 1}, {2, 3, 1}}},
      {"T20", false, true, {{1, 1, 0}, {2, 2, 0}, {3, 3, 0}, {3, 4, 1}, {4, 5, 1}}},
      {"T20", true, false, {{1, 1, 0}, {2, 2, 0}, {3, 3, 0}, {3, 4, 1}, {4, 5, 1}}},
      {"ODI", true, true, {{0, 1, 1}, {0, 2, 2}, {0, 3, 3}, {0, 4, 4}, {0, 5, 5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.format) + (c.rattle ? " with" : " without") + " the rattle rule" +
                 (c.counted ? "" : ", a ball without its touches"));
    TargetFixture t;
    t.Innings(c.format, 300);
    auto& low = t.Target<BumperHatScript>();
    auto& top = t.Target<BumperHatScript>();
    // The low bumper pays 1 in a T20 and 0 in an ODI, so the format alone turns its hits into dot
    // balls.
    low.score = 1, low.scoreODI = 0, low.ball = 1, low.rattleT20 = c.rattle;
    top.score = 0, top.scoreODI = 0, top.ball = 1, top.rattleT20 = c.rattle;
    SceneObject& ball = t.Ball("RightBat");
    PlayedAndMissed* played = c.counted ? &ball.Attach<PlayedAndMissed>() : nullptr;
    t.screens.Frames(1);
    BumperHatScript* hits[] = {&low, &low, &low, &top, nullptr, &low};
    std::size_t step = 0;
    for (BumperHatScript* bumper : hits) {
      if (!bumper) {
        // This stands for a shot by a bat at the present game time and opens the count for the
        // next bumper. A ball without `PlayedAndMissed` has nowhere to note it.
        if (played) played->NoteTouch(true, t.screens.scene().clock().gameSeconds());
        // `step` is not advanced here, which keeps it in line with the five expected entries.
        continue;
      }
      // The same bumper is hit several times, so its sound count is compared with the value just
      // before the contact.
      const int sounds = TargetFixture::Sound(*bumper).playCount();
      bumper->OnContactBegin(t.Touch(ball));
      SCOPED_TRACE("contact " + std::to_string(step + 1));
      EXPECT_EQ(TargetFixture::Sound(*bumper).playCount(), sounds + 1) << "every bumper kicks the ball on";
      EXPECT_EQ(t.match().score, c.after[step].runs);
      EXPECT_EQ(t.match().ball, c.after[step].balls);
      EXPECT_EQ(t.scoreManager->dotBall, c.after[step].dots);
      ++step;
    }
  }
}

TEST(TargetScoringTest, RealContactScoresOncePerTouch) {
  TargetFixture t;
  t.Innings("T20", 150);
  auto& four = t.Target<FourRunScript>();
  four.score = 4, four.ball = 1;
  SceneObject& ball = t.Ball("LeftBat", {0.0f, -2.0f, 0.0f});
  ball.Find<Body>()->SetVelocity({0.0f, 6.0f});
  // No handler is called by hand: the ball flies up into the target and the physics reports the
  // contact. A total of 4 and not 8 shows that one touch scored once.
  t.screens.Frames(60);
  EXPECT_EQ(t.match().score, 4);
  EXPECT_EQ(t.match().leftBatScore, 4);
  EXPECT_LT(ball.Find<Body>()->velocity().y, 0.0f) << "sent back down the table";
}

TEST(TargetScoringTest, RewardedSixStopsTheGameAndCreditsNobody) {
  TargetFixture t;
  t.Innings("T20", 150, 10);
  auto& six = t.Target<SixRunScript>();
  // `ball` is set to 1 although the reward must not use it; left at 0, the check of the ball count
  // below would prove nothing.
  six.score = 6, six.ball = 1, six.sixRun = 1;
  // The reward comes without a ball, so there is no tag to name a batsman.
  six.SixRunReward();
  EXPECT_EQ(t.screens.scene().clock().scale, 0.0f);
  EXPECT_EQ(t.match().score, 6);
  EXPECT_EQ(t.scoreManager->sixRun, 1);
  EXPECT_EQ(t.match().ball, 10) << "no ball is counted";
  EXPECT_EQ(t.match().rightBatScore + t.match().leftBatScore, 0);
  EXPECT_EQ(TargetFixture::Sound(six).playCount(), 1);
  EXPECT_EQ(t.Texts(), (std::vector<std::string>{"6", "Six"}));
}

TEST(TargetScoringTest, RewardedVideoOutcomesOnlyLog) {
  TargetFixture t;
  auto& six = t.Target<SixRunScript>();
  // Lines already in the log are skipped, so the comparison sees just what the two calls wrote.
  const std::size_t before = t.screens.log.lines.size();
  six.Skip();
  six.Failed();
  const std::vector<std::string> written(t.screens.log.lines.begin() + before, t.screens.log.lines.end());
  // The extra brackets keep the macro from splitting the list at its comma.
  EXPECT_EQ(written, (std::vector<std::string>{"Ad skipped", "Ad failed to load"}));
  EXPECT_EQ(t.match().score, 0);
}

}  // namespace
}  // namespace fc
