#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Ui.h"
#include "ScoreFixture.h"

namespace fc {
namespace {

using test::ScoreFixture;

/// An innings of the team "Rovers", target 150, with a ball on the table.
struct ResultFixture : ScoreFixture {
  ResultFixture() {
    prefs.SetString(keys::TeamName, "Rovers");
    Innings("T20", 150);
  }
};

TEST(ScoreManagerResultTest, LostInningsCommentAndMarginByRunsShort) {
  struct Case {
    int score;
    const char* comment;
  };
  const Case cases[] = {
      {149, "So Near Yet So Far..."}, {140, "So Near Yet So Far..."},   {139, "Nearly There..."},
      {100, "Nearly There..."},       {99, "Better Luck Next Game..."},
  };
  for (const Case& c : cases) {
    const int shortBy = 150 - c.score;
    SCOPED_TRACE(shortBy);
    ResultFixture f;
    f.Reach(c.score, 9, 80);
    f.sm().AddWicket(1);
    EXPECT_EQ(f.match().gameResult, "Lost");
    EXPECT_EQ(f.sm().gameLostRuns, shortBy);
    EXPECT_EQ(f.match().lostComment, c.comment);
    EXPECT_EQ(f.W("gameLostComment").text, c.comment);
    EXPECT_EQ(f.match().matchResult, "Rovers lost by " + std::to_string(shortBy) + " runs");
    EXPECT_EQ(f.match().gameMargin, std::to_string(shortBy) + " runs");
    EXPECT_EQ(f.match().matchScore, std::to_string(c.score) + " - 10");
    EXPECT_EQ(f.scene().clock().scale, 0.0f);
  }
}

TEST(ScoreManagerResultTest, WonInningsCommentByWicketsInHandAndBallsLeft) {
  struct Case {
    int down, ballsLeft;
    const char* comment;
  };
  const Case cases[] = {
      {8, 100, "What a Nail-Biter!"},  // 2 wickets in hand, whatever the balls
      {5, 6, "What a Nail-Biter!"},
      {5, 7, "That was a Walk in the Park!"},
      {7, 18, "That was a Walk in the Park!"},
      {6, 17, "That was a Cracker of a Game!"},
      {0, 50, "That was a Walk in the Park!"},
  };
  for (const Case& c : cases) {
    const int inHand = 10 - c.down;
    SCOPED_TRACE(std::to_string(inHand) + " wkts, " + std::to_string(c.ballsLeft) + " balls");
    ResultFixture f;
    f.Reach(146, c.down, 120 - c.ballsLeft);
    f.sm().AddScore(4);
    EXPECT_EQ(f.match().gameResult, "Won");
    EXPECT_EQ(f.sm().gameWonWkts, inHand);
    EXPECT_EQ(f.match().wonComment, c.comment);
    EXPECT_EQ(f.W("gameWonComment").text, c.comment);
    EXPECT_EQ(f.match().matchResult, "Rovers won by " + std::to_string(inHand) + " wkts");
    EXPECT_EQ(f.match().gameMargin, std::to_string(inHand) + " wkts");
  }
}

TEST(ScoreManagerResultTest, CloseEmptiesTheTableAndStopsTheRewardOffer) {
  ResultFixture f;
  Widget& reward = f.ui().Add("rewardAd", WidgetKind::Button);
  f.sm().rewardAdButton = &reward;
  SceneObject& ball = f.BallTagged("LeftBat");
  f.Reach(140, 3, 60);
  f.sm().AddScore(10);
  EXPECT_TRUE(ball.removed());
  EXPECT_FALSE(reward.interactive);
  EXPECT_EQ(f.match().activeBallsOnPlayfield, 0);
  EXPECT_EQ(f.match().currentBallAmount, 0);
  EXPECT_FALSE(f.W("scorePanel").shown);
  EXPECT_TRUE(f.W("gameOverPanel").shown);
  EXPECT_TRUE(f.W("gameOverWonPanel").shown);
}

TEST(ScoreManagerResultTest, TargetOfZeroIsWonAtTheFirstEvent) {
  ResultFixture f;
  f.match().targetScore = 0;
  f.sm().AddWicket(0);
  EXPECT_EQ(f.match().gameResult, "Won");
  EXPECT_EQ(f.sm().gameWonWkts, 10);
}

TEST(ScoreManagerResultTest, WinPercentageIsExactAndTruncated) {
  struct Case {
    int winsBefore, gamesBefore;
    bool win;
    int pct;
  };
  const Case cases[] = {
      {1, 2, true, 66},    // 2 of 3
      {52, 99, true, 53},  // 53 of 100: exact, not 52
      {2, 3, false, 50},   // a loss counts the game, keeps the wins
      {0, 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.winsBefore) + " of " + std::to_string(c.gamesBefore));
    ResultFixture f;
    f.match().achWins = c.winsBefore;
    f.match().achGames = c.gamesBefore;
    f.prefs.SetInt(keys::AchWins, -1);
    f.Reach(c.win ? 146 : 100, 9, 90);
    c.win ? f.sm().AddScore(4) : f.sm().AddWicket(1);
    EXPECT_EQ(f.match().achWinPct, c.pct);
    EXPECT_EQ(f.prefs.GetInt(keys::AchWinPct), c.pct);
    EXPECT_EQ(f.W("achWinPct").text, std::to_string(c.pct));
    EXPECT_EQ(f.prefs.GetInt(keys::AchGames), c.gamesBefore + 1);
    EXPECT_EQ(f.prefs.GetInt(keys::AchWins), c.winsBefore + (c.win ? 1 : 0)) << "written on a loss too";
  }
}

TEST(ScoreManagerResultTest, WinningRunsOffTheLastBallDecideOnce) {
  ResultFixture f;
  f.Reach(146, 4, 119);
  f.BallTagged("RightBat");
  f.sm().AddScore(4);  // the target is reached...
  f.sm().AddBall(1);   // ...and the last ball is counted by the same contact
  EXPECT_EQ(f.match().gameResult, "Won");
  EXPECT_EQ(f.match().achGames, 1);
  EXPECT_EQ(f.match().achWins, 1);
  EXPECT_EQ(f.prefs.GetInt(keys::AchGames), 1);
  EXPECT_EQ(f.prefs.GetInt(keys::THs(1)), 150);
  EXPECT_EQ(f.prefs.GetInt(keys::THs(2)), 0) << "one row for one innings";
  EXPECT_EQ(f.match().matchResult, "Rovers won by 6 wkts") << "the won result stays";
}

TEST(ScoreManagerResultTest, TenthWicketOnTheLastBallClosesTheCardOnce) {
  // The right batsman (number 11) is bowled for 55 with the last ball: the
  // wicket decides the innings and closes the card; the last ball and the
  // table's own dismissal of the batsman come after.
  ResultFixture f;
  f.Reach(120, 9, 119);
  f.match().rBatNo = 11;
  f.match().lBatNo = 10;
  f.match().rightBatScore = 55;
  f.match().leftBatScore = 12;
  f.BallTagged("RightBat");
  f.sm().AddWicket(1);
  f.sm().AddBall(1);
  f.sm().RightBatOut();

  EXPECT_EQ(f.match().gameResult, "Lost");
  EXPECT_EQ(f.match().achGames, 1);
  EXPECT_EQ(f.prefs.GetInt(keys::THs(2)), 0) << "one row for one innings";
  EXPECT_EQ(f.Card(11), 55) << "the later dismissal does not overwrite the card";
  EXPECT_EQ(f.Card(10), 12);
  EXPECT_EQ(f.match().fiftyScore, 1) << "the fifty is counted once";
  EXPECT_EQ(f.prefs.GetInt(keys::FiftyScore), 1);
  EXPECT_EQ(f.W("Batrun11").text, "55");
}

TEST(ScoreManagerResultTest, WinningRunsCreditedFirstReachTheCard) {
  struct Case {
    const char* tag;
    int rightCard, leftCard;
  };
  const Case cases[] = {{"RightBat", 36, 20}, {"LeftBat", 30, 26}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    ResultFixture f;
    f.Reach(144, 3, 80);
    f.match().rightBatScore = 30;
    f.match().leftBatScore = 20;
    f.BallTagged(c.tag);
    // The table credits the batsman before it reports the runs.
    std::string(c.tag) == "RightBat" ? f.sm().AddScoreRightBat(6) : f.sm().AddScoreLeftBat(6);
    f.sm().AddScore(6);
    f.sm().AddBall(1);
    EXPECT_EQ(f.Card(1), c.rightCard);
    EXPECT_EQ(f.Card(2), c.leftCard);
    EXPECT_EQ(f.sm().mBatRun, std::max(c.rightCard, c.leftCard));
  }
}

TEST(ScoreManagerResultTest, FinishedInningsIsFlushedAtOnce) {
  ResultFixture f;
  f.Reach(100, 9, 90);
  const int before = f.prefs.flushCount;
  f.sm().AddWicket(1);
  EXPECT_EQ(f.prefs.flushCount, before + 1);
  EXPECT_EQ(f.prefs.GetString(keys::CurrentFormat), "T20");
  f.sm().AddBall(30);  // the last ball after the decision changes nothing
  EXPECT_EQ(f.prefs.flushCount, before + 1);
}

TEST(ScoreManagerResultTest, RewardedVideoOutcomesOnlyLog) {
  struct Case {
    void (ScoreManager::*handler)();
    const char* line;
  };
  const Case cases[] = {{&ScoreManager::SuccessRuns, "Ad watched - +6 Runs"},
                        {&ScoreManager::SuccessWkts, "Ad watched - -1 Wkts"},
                        {&ScoreManager::Skip, "Ad skipped"},
                        {&ScoreManager::Failed, "Ad failed to load"}};
  for (const Case& c : cases) {
    ResultFixture f;
    f.log.lines.clear();
    (f.sm().*c.handler)();
    EXPECT_EQ(f.log.lines, std::vector<std::string>{c.line});
    EXPECT_EQ(f.match().score, 0);
  }
}

}  // namespace
}  // namespace fc
