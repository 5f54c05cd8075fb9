/*
 * Checks two targets whose effect depends on how far the innings has gone: one pays more early on,
 * the other drops catches late in a big chase. A test starts an innings with a format, a target
 * and a ball count, makes the playfield target, then sends it contacts or lets a frame run. The
 * innings comes first because the colour has to be right before any contact. Contacts are direct
 * calls with no frame between them, so the results come from the handlers and not from the
 * per-frame refresh of the indicators.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Colour.h"
#include "playfield/CatchPowerPlayScript.h"
#include "playfield/TwoRunScript.h"
#include "screens/UIManager.h"
#include "TargetFixture.h"

namespace fc {
namespace {

using test::TargetFixture;

// The two clips get different names so that a test can tell which one was played, and both tallies
// are 1 so that a hit can go to either. `score` is left unset because the script works it out from
// the ball count.
TwoRunScript& MakeTwoRun(TargetFixture& t) {
  auto& two = t.Target<TwoRunScript>();
  two.ball = 1, two.twoRun = 1, two.fourRun = 1;
  two.AudioClip = "two";
  two.powerAudioClip = "power";
  return two;
}

TEST(TargetPowerPlayTest, TwoRunTargetPaysFourInThePowerPlay) {
  struct Case {
    const char* format;
    int bowled;
    bool powerPlay;
  };
  // The limit is compared with the balls bowled before the contact, and the limit itself still
  // counts as inside. With 36 bowled in a T20 the hit pays 4 and makes the count 37; with 37
  // bowled it pays 2. The ODI limit of 60 works the same way.
  const Case cases[] = {
      {"T20", 0, true},
      {"T20", 36, true},
      {"T20", 37, false},
      {"ODI", 60, true},
      {"ODI", 61, false},
      {"", 60, true},
      {"", 61, false},  // no format yet: the longer power play
      {"Select Format", 60, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << '"' << c.format << "\" with " << c.bowled << " bowled");
    TargetFixture t;
    // A target of 300 is far out of reach of one hit, so the innings cannot be won in the middle
    // of a case.
    t.Innings(c.format, 300, c.bowled);
    auto& two = MakeTwoRun(t);
    EXPECT_EQ(TargetFixture::Renderer(two).colour, c.powerPlay ? Colour::Yellow() : Colour::Blue())
        << "right from the start";
    EXPECT_TRUE(TargetFixture::Renderer(two).enabled);
    two.OnContactBegin(t.Touch(t.Ball("LeftBat")));

    const int runs = c.powerPlay ? 4 : 2;
    EXPECT_EQ(two.score, runs);
    EXPECT_EQ(t.match().score, runs);
    EXPECT_EQ(t.match().ball, c.bowled + 1);
    EXPECT_EQ(t.match().leftBatScore, runs) << "the batsman who hit it earns them";
    // A raised hit is tallied as a four and not also as a two, so just one of these two tallies
    // moves.
    EXPECT_EQ(t.scoreManager->fourRun, c.powerPlay ? 1 : 0);
    EXPECT_EQ(t.scoreManager->twoRun, c.powerPlay ? 0 : 1);
    EXPECT_EQ(UIManager::instance(t.screens.scene()).powerPlayText->text, c.powerPlay ? "PowerPlay" : "");
    // With 36 bowled the count is already 37 here, yet yellow is still expected: the start of a
    // contact does not look ahead to the next ball.
    EXPECT_EQ(TargetFixture::Renderer(two).colour, c.powerPlay ? Colour::Yellow() : Colour::Blue());
    EXPECT_EQ(TargetFixture::Sound(two).clip, c.powerPlay ? "power" : "two");
    EXPECT_EQ(TargetFixture::Sound(two).playCount(), 1);
    EXPECT_EQ(t.Texts(), std::vector<std::string>{c.powerPlay ? "Power 4" : "2"});
  }
}

// Between contacts the colour, `score` and the label tell what the next
// contact pays: the end of a contact looks at the ball count after it.
TEST(TargetPowerPlayTest, TwoRunTargetShowsTheNextPayAfterAContact) {
  struct Case {
    const char* format;
    int bowled;  // before the contact; the contact counts one more
    bool nextInPowerPlay;
  };
  // With 35 bowled the contact makes the count 36, which is still inside, so the target stays
  // yellow. With 36 it makes 37, and the target turns blue. The ODI rows do the same around 60.
  const Case cases[] = {
      {"T20", 35, true},
      {"T20", 36, false},  // the 37th ball was just counted
      {"ODI", 59, true},
      {"ODI", 60, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.format << " with " << c.bowled << " bowled");
    TargetFixture t;
    t.Innings(c.format, 300, c.bowled);
    auto& two = MakeTwoRun(t);
    SceneObject& ball = t.Ball("RightBat");
    two.OnContactBegin(t.Touch(ball));
    two.OnContactEnd(t.Touch(ball));
    EXPECT_EQ(TargetFixture::Renderer(two).colour, c.nextInPowerPlay ? Colour::Yellow() : Colour::Blue());
    EXPECT_EQ(two.score, c.nextInPowerPlay ? 4 : 2);
    EXPECT_EQ(UIManager::instance(t.screens.scene()).powerPlayText->text, c.nextInPowerPlay ? "PowerPlay" : "");
    // Each case starts at or below its limit, so the contact itself pays 4 even where the next one
    // will pay 2.
    EXPECT_EQ(t.match().score, 4) << "the end of a contact scores nothing";
  }
}

// `score` is left unset because a drop writes the runs it pays there. `fourRun` is what a drop
// adds to the tally of fours.
CatchPowerPlayScript& MakeCatch(TargetFixture& t) {
  auto& katch = t.Target<CatchPowerPlayScript>();
  katch.wicket = 1, katch.ball = 1, katch.fourRun = 1;
  katch.howout = "Caught!";
  katch.AudioClip = "catch";
  katch.powerAudioClip = "dropped";
  return katch;
}

TEST(TargetPowerPlayTest, CatchTargetDropsLateInABigChase) {
  enum class Outcome { Taken, Dropped, Nothing };
  struct Case {
    const char* format;
    int bowled;
    int target;
    Outcome outcome;
    int runs;  // of a drop
  };
  // A T20 drops catches from 90 balls on when the target is above 200, and a drop pays 2. An ODI
  // drops them from 61 to 240 balls, for a target of 320 but not for 300, and a drop pays 1. With
  // no format chosen the target does nothing, unlike the two-run target, which then uses the
  // longer power play.
  const Case cases[] = {
      {"T20", 89, 250, Outcome::Taken, 0},
      {"T20", 90, 201, Outcome::Dropped, 2},
      {"T20", 110, 201, Outcome::Dropped, 2},
      {"T20", 90, 200, Outcome::Taken, 0},
      {"ODI", 60, 320, Outcome::Taken, 0},
      {"ODI", 61, 320, Outcome::Dropped, 1},
      {"ODI", 240, 320, Outcome::Dropped, 1},
      {"ODI", 241, 320, Outcome::Taken, 0},
      {"ODI", 150, 300, Outcome::Taken, 0},
      {"", 150, 400, Outcome::Nothing, 0},
      {"Select Format", 100, 250, Outcome::Nothing, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << '"' << c.format << "\" " << c.bowled << " bowled, target " << c.target);
    TargetFixture t;
    t.Innings(c.format, c.target, c.bowled);
    auto& katch = MakeCatch(t);
    // A target that does nothing for want of a format is red as well, so red alone does not
    // promise a wicket.
    EXPECT_EQ(TargetFixture::Renderer(katch).colour, c.outcome == Outcome::Dropped ? Colour::Blue() : Colour::Red())
        << "right from the start";
    SceneObject& ball = t.Ball("LeftBat");
    katch.OnContactBegin(t.Touch(ball));

    switch (c.outcome) {
      case Outcome::Taken:
        EXPECT_EQ(t.scoreManager->wicket, 1);
        EXPECT_EQ(t.match().ball, c.bowled + 1);
        EXPECT_EQ(t.match().score, 0);
        // The ball can still be asked because a removed object stays in the scene until the frame
        // ends, and no frame runs here.
        EXPECT_TRUE(ball.removed());
        EXPECT_EQ(t.BallsOnTable(), 1) << "the next ball is on the table";
        // The pair starts as numbers 1 and 2, so the next batsman in is number 3.
        EXPECT_EQ(t.match().lBatNo, 3) << "the left batsman is out";
        EXPECT_EQ(t.match().batOut, "LeftBatOut");
        EXPECT_EQ(TargetFixture::Renderer(katch).colour, Colour::Red());
        EXPECT_EQ(TargetFixture::Sound(katch).clip, "catch");
        EXPECT_EQ(t.Texts(), std::vector<std::string>{"Caught!"});
        break;
      case Outcome::Dropped:
        EXPECT_EQ(t.scoreManager->wicket, 0);
        EXPECT_EQ(t.match().score, c.runs);
        EXPECT_EQ(katch.score, c.runs);
        EXPECT_EQ(t.match().ball, c.bowled + 1);
        // The tally goes up by `fourRun`, not by the runs, so a drop that pays 1 or 2 still counts
        // as one four.
        EXPECT_EQ(t.scoreManager->fourRun, 1);
        EXPECT_EQ(t.match().leftBatScore, c.runs) << "the batsman who hit it earns the drop";
        EXPECT_FALSE(ball.removed()) << "the ball bounces on";
        EXPECT_EQ(TargetFixture::Renderer(katch).colour, Colour::Blue());
        EXPECT_EQ(TargetFixture::Sound(katch).clip, "dropped");
        EXPECT_EQ(t.Texts(), std::vector<std::string>{"Dropped " + std::to_string(c.runs)});
        break;
      case Outcome::Nothing:
        EXPECT_EQ(t.scoreManager->wicket, 0);
        EXPECT_EQ(t.match().score, 0);
        EXPECT_EQ(t.match().ball, c.bowled);
        EXPECT_FALSE(ball.removed());
        EXPECT_EQ(TargetFixture::Sound(katch).playCount(), 0);
        EXPECT_TRUE(t.Texts().empty());
        break;
    }
  }
}

// Red: the next catch is taken; blue: it is dropped. T20 only ever turns
// blue at the end of a contact; ODI turns red again after its window.
TEST(TargetPowerPlayTest, CatchTargetColourAfterAContact) {
  struct Case {
    const char* format;
    int bowled;
    int target;
    Colour before;
    Colour after;
  };
  const Case cases[] = {
      {"T20", 90, 201, Colour::Red(), Colour::Blue()},  {"T20", 89, 201, Colour::Red(), Colour::Red()},
      {"T20", 89, 201, Colour::Blue(), Colour::Blue()},  // left as it was
      {"ODI", 61, 320, Colour::Red(), Colour::Blue()},  {"ODI", 241, 320, Colour::Blue(), Colour::Red()},
      {"ODI", 100, 300, Colour::Blue(), Colour::Red()}, {"", 100, 400, Colour::Blue(), Colour::Blue()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << '"' << c.format << "\" " << c.bowled << " bowled, target " << c.target);
    TargetFixture t;
    t.Innings(c.format, c.target, c.bowled);
    auto& katch = MakeCatch(t);
    // The colour is painted on by hand so that a colour the handler sets can be told from one it
    // leaves alone. A frame run after this would let the per-frame refresh replace it.
    TargetFixture::Renderer(katch).colour = c.before;
    katch.OnContactEnd(t.Touch(t.Ball("Ball")));
    EXPECT_EQ(TargetFixture::Renderer(katch).colour, c.after);
    EXPECT_EQ(t.scoreManager->wicket, 0) << "the end of a contact takes nothing";
  }
}

// The indicators follow the ball count every frame, whichever target the
// ball touched: "PowerPlay" went only at the next two-run hit after ball
// 36, and a new innings could start with the two-run target blue while it
// paid 4 and the catch target blue while catches were taken.
TEST(TargetPowerPlayTest, IndicatorsFollowTheBallCountFromTheFirstBall) {
  // A target of 250 is above 200, so the drop window can open at 90 balls.
  TargetFixture t;
  t.Innings("T20", 250, 36);
  auto& two = MakeTwoRun(t);
  auto& katch = MakeCatch(t);
  Widget& label = *UIManager::instance(t.screens.scene()).powerPlayText;
  struct Step {
    int bowled;
    const char* label;
    Colour two, katch;
  };
  // Ball 37 comes off another target; ball 90 enters the drop window; then
  // a new innings starts at ball 0.
  const Step steps[] = {
      {36, "PowerPlay", Colour::Yellow(), Colour::Red()},
      {37, "", Colour::Blue(), Colour::Red()},
      {90, "", Colour::Blue(), Colour::Blue()},
      {0, "PowerPlay", Colour::Yellow(), Colour::Red()},
  };
  // The steps share one fixture, so each starts from the colours the step before left behind. The
  // last one goes from 90 back to 0 and needs a blue catch target to turn red in a T20, which the
  // end of a contact does not do.
  for (const Step& s : steps) {
    SCOPED_TRACE(s.bowled);
    // The count is written straight into the match without a contact, so the frame alone has to
    // bring the indicators up to date.
    t.match().ball = s.bowled;
    t.screens.Frames(1);
    EXPECT_EQ(label.text, s.label);
    EXPECT_EQ(two.score, s.two == Colour::Yellow() ? 4 : 2);
    EXPECT_EQ(TargetFixture::Renderer(two).colour, s.two);
    EXPECT_EQ(TargetFixture::Renderer(katch).colour, s.katch);
  }
}

}  // namespace
}  // namespace fc
