#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/Ui.h"
#include "match/TargetBar.h"
#include "ScoreFixture.h"

namespace fc {
namespace {

using test::ScoreFixture;

TEST(ScoreManagerScoringTest, FallOfWicketTextFollowsTheWicketsInHand) {
  struct Case {
    int down;    // wickets before the call
    int amount;  // AddWicket's amount
    int score;
    int row;  // the fall-of-wicket row written, 0 for none
    const char* text;
  };
  const Case cases[] = {
      {0, 0, 12, 1, "1"},  // no wicket down: the literal alone
      {0, 1, 23, 1, "23/1"},     {2, 1, 57, 3, "57/3"},
      {9, 1, 140, 10, "140/10"}, {10, 1, 140, 0, ""},  // an eleventh wicket has no row
      {9, 2, 140, 0, ""},                              // a jump past ten has none either
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("wickets " + std::to_string(c.down) + " + " + std::to_string(c.amount));
    ScoreFixture f;
    f.Innings("T20", 300);
    f.Reach(c.score, c.down, 30);
    for (int n = 1; n <= 10; ++n) f.W("sbfow" + std::to_string(n)).text = "old";
    f.sm().AddWicket(c.amount);
    for (int n = 1; n <= 10; ++n) {
      const bool written = n == c.row;
      EXPECT_EQ(f.sm().fow[static_cast<std::size_t>(n - 1)], written ? c.text : "") << "fow" << n;
      EXPECT_EQ(f.W("sbfow" + std::to_string(n)).text, written ? c.text : "old") << "sbfow" << n;
    }
  }
}

TEST(ScoreManagerScoringTest, OnlyExactlyTenWicketsEndTheInnings) {
  struct Case {
    int amount;
    const char* result;
  };
  const Case cases[] = {{1, "Lost"}, {2, ""}};  // 9 to 11 skips the tenth
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    ScoreFixture f;
    f.Innings("T20", 150);
    f.Reach(100, 9, 60);
    f.sm().AddWicket(c.amount);
    EXPECT_EQ(f.match().gameResult, c.result);
  }
}

TEST(ScoreManagerScoringTest, BestTotalRisesOnlyForItsFormatAndAStrictlyHigherScore) {
  struct Case {
    const char* format;
    int score;  // before AddScore(1)
    int t20Best, odiBest;
    int t20After, odiAfter;  // stored afterwards (0: not written)
  };
  const Case cases[] = {
      {"T20", 40, 40, 90, 41, 0},  // 41 beats 40
      {"T20", 39, 40, 90, 0, 0},   // 40 equals the best: not a new one
      {"ODI", 90, 40, 90, 0, 91},
      {"", 200, 40, 90, 0, 0},  // no format chosen: no best changes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.format) + " at " + std::to_string(c.score));
    ScoreFixture f;
    f.Innings(c.format, 500);
    f.sm().highScore = c.t20Best;
    f.sm().highScoreODI = c.odiBest;
    f.match().score = c.score;
    f.sm().AddScore(1);
    EXPECT_EQ(f.prefs.GetInt(keys::HighScoreText), c.t20After);
    EXPECT_EQ(f.prefs.GetInt(keys::HighScoreTextODI), c.odiAfter);
    EXPECT_EQ(f.sm().highScore, c.t20After ? c.t20After : c.t20Best);
    EXPECT_EQ(f.match().achRuns, 1) << "every run counts for the career";
  }
}

TEST(ScoreManagerScoringTest, RunsRequiredStopAtZeroAndTheBarFollowsTheScore) {
  ScoreFixture f;
  auto& bar = f.scene().CreateObject("TargetBar").Attach<TargetBar>();
  Widget& slider = f.ui().Add("bar", WidgetKind::Slider);
  bar.slider = &slider;
  f.sm().targetBar = &bar;
  f.Innings("T20", 150);
  bar.SetMaxTarget(150);
  EXPECT_EQ(slider.sliderMax, 150.0f);
  EXPECT_EQ(slider.sliderValue, 150.0f) << "full before the first run";

  f.sm().AddScore(12);
  EXPECT_EQ(slider.sliderMax, 150.0f);
  EXPECT_EQ(slider.sliderValue, 12.0f);
  EXPECT_EQ(f.sm().runsRequired, 138);

  f.Reach(146, 3, 60);
  f.sm().AddScore(6);  // passes the target by 2
  EXPECT_EQ(f.sm().runsRequired, 0);
  EXPECT_EQ(f.W("runsRequiredText").text.find('-'), std::string::npos);
}

TEST(ScoreManagerScoringTest, StrikeRateBeforeTheFirstBallShowsNoRate) {
  ScoreFixture f;
  f.Innings("T20", 150);
  f.sm().AddScore(4);
  f.sm().AddBall(0);
  EXPECT_TRUE(std::isinf(f.sm().strikeRate));
  EXPECT_EQ(f.W("strikeRate").text, "SR: -");

  f.Innings("T20", 150);
  f.sm().AddBall(0);
  EXPECT_TRUE(std::isnan(f.sm().strikeRate)) << "no runs off no balls";
  EXPECT_EQ(f.W("strikeRate").text, "SR: -");

  f.sm().AddScore(7);
  f.sm().AddBall(2);
  EXPECT_EQ(f.sm().strikeRate, 350.0f);
}

TEST(ScoreManagerScoringTest, OnlyTheLastBallItselfEndsTheInnings) {
  ScoreFixture f;
  f.Innings("T20", 150);
  f.Reach(100, 2, 119);
  f.sm().AddBall(2);  // from one ball left to minus one
  EXPECT_EQ(f.match().ballsRemain, -1);
  EXPECT_EQ(f.match().gameResult, "");
  EXPECT_EQ(f.scene().clock().scale, 1.0f);

  f.Innings("T20", 150);
  f.Reach(100, 2, 119);
  f.sm().AddBall(1);
  EXPECT_EQ(f.match().gameResult, "Lost") << "short of the target with wickets in hand";
  EXPECT_EQ(f.match().currentBallAmount, 0);
  EXPECT_EQ(f.scene().clock().scale, 0.0f);
}

TEST(ScoreManagerScoringTest, ResetFowEmptiesOneRow) {
  ScoreFixture f;
  f.Innings("T20", 150);
  for (int w = 1; w <= 4; ++w) {
    f.sm().AddScore(10);
    f.sm().AddWicket(1);
  }
  f.sm().ResetFow(3);
  EXPECT_EQ(f.sm().fow[2], "");
  EXPECT_EQ(f.W("sbfow3").text, "");
  EXPECT_EQ(f.sm().fow[1], "20/2");
  EXPECT_EQ(f.sm().fow[3], "40/4");

  f.sm().ResetFow(11);
  EXPECT_EQ(f.sm().fow[3], "40/4");
  EXPECT_FALSE(f.log.lines.empty()) << "a row outside the family is reported";
}

}  // namespace
}  // namespace fc
