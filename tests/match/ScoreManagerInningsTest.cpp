#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "match/HighScoreTable.h"
#include "ScoreFixture.h"

namespace fc {
namespace {

using test::ScoreFixture;

/// Plays one innings through the operations the table calls: a hit
/// credits the batsman of the bat that touched the ball, then reports the
/// runs and the ball; a wicket reports the wicket and the ball, then
/// dismisses the batsman.
struct InningsPlayer {
  ScoreFixture& f;
  SceneObject& ball;

  void Hit(bool right, int runs) {
    ball.SetTag(right ? "RightBat" : "LeftBat");
    right ? f.sm().AddScoreRightBat(runs) : f.sm().AddScoreLeftBat(runs);
    f.sm().AddScore(runs);
    f.sm().AddBall(1);
  }
  void Out(bool right) {
    f.sm().AddWicket(1);
    f.sm().AddBall(1);
    right ? f.sm().RightBatOut() : f.sm().LeftBatOut();
  }
};

TEST(ScoreManagerInningsTest, WholeInningsIsSavedAndShownAgainInTheNextRun) {
  ScoreFixture f;
  f.prefs.SetString(keys::TeamName, "Rovers");
  for (int n = 1; n <= 11; ++n) f.prefs.SetString(keys::BatNname(n), "B" + std::to_string(n));
  HighScoreTable(f.prefs, false).Enter({50, "Old", 6, "Lost", "30 runs"});
  HighScoreTable(f.prefs, true).Enter({200, "Older", 9, "Won", "1 wkts"});
  f.prefs.SetInt(keys::HighScoreText, 50);
  f.Restart();  // the saved best and tables are loaded at start

  f.Innings("T20", 40);
  InningsPlayer p{f, f.BallTagged("Ball")};
  p.Hit(true, 4);
  p.Hit(true, 6);
  p.Hit(false, 1);
  p.Hit(false, 2);
  p.Out(true);  // number 1 out for 10; number 3 comes in on the right
  p.Hit(true, 6);
  p.Hit(true, 6);
  p.Out(false);  // number 2 out for 3; number 4 on the left
  p.Hit(false, 4);
  p.Hit(true, 4);
  p.Hit(false, 6);
  p.Hit(true, 2);  // 41: the target is passed with 8 wickets in hand

  EXPECT_EQ(f.match().gameResult, "Won");
  EXPECT_EQ(f.match().matchResult, "Rovers won by 8 wkts");
  // The card, closed with both batsmen at the crease.
  const int card[] = {10, 3, 18, 10, 0, 0, 0, 0, 0, 0, 0};
  for (int n = 1; n <= 11; ++n) EXPECT_EQ(f.Card(n), card[n - 1]) << "batsman " << n;
  // The career figures.
  EXPECT_EQ(f.prefs.GetInt(keys::AchRuns), 41);
  EXPECT_EQ(f.prefs.GetInt(keys::AchGames), 1);
  EXPECT_EQ(f.prefs.GetInt(keys::AchWins), 1);
  EXPECT_EQ(f.prefs.GetInt(keys::AchWinPct), 100);
  EXPECT_EQ(f.prefs.GetInt(keys::HighBatScore), 18);
  EXPECT_EQ(f.prefs.GetInt(keys::HighScoreText), 50) << "41 is not a new best";
  // Exactly one new row, in the T20 table, below the older 50.
  EXPECT_EQ(f.prefs.GetInt(keys::THs(1)), 50);
  EXPECT_EQ(f.prefs.GetInt(keys::THs(2)), 41);
  EXPECT_EQ(f.prefs.GetString(keys::TTeamHs(2)), "Rovers");
  EXPECT_EQ(f.prefs.GetInt(keys::TWkHs(2)), 2);
  EXPECT_EQ(f.prefs.GetString(keys::TResHs(2)), "Won");
  EXPECT_EQ(f.prefs.GetString(keys::TMarHs(2)), "8 wkts");
  for (int r = 3; r <= HighScoreTable::kRanks; ++r) {
    EXPECT_EQ(f.prefs.GetInt(keys::THs(r)), 0) << "rank " << r << " stays empty";
    EXPECT_EQ(f.prefs.GetString(keys::TTeamHs(r)), "");
  }
  EXPECT_EQ(f.prefs.GetInt(keys::OHs(1)), 200);
  EXPECT_EQ(f.prefs.GetInt(keys::OHs(2)), 0);
  EXPECT_GT(f.prefs.flushCount, 0);

  f.Restart();
  const std::pair<const char*, const char*> shown[] = {
      {"achRuns", "41"},    {"careerRuns", "41"},   {"achGames", "1"},     {"achWins", "1"},
      {"achWinPct", "100"}, {"highBatScore", "18"}, {"fiftyScore", "0"},   {"THS1", "50"},
      {"THS2", "41"},       {"TTeamHS2", "Rovers"}, {"TMarHS2", "8 wkts"}, {"THS3", "0"},
      {"OHS1", "200"},      {"OTeamHS1", "Older"},  {"Batrun3", "18"},     {"Batrun4", "10"},
  };
  for (const auto& [id, text] : shown) EXPECT_EQ(f.W(id).text, text) << id;
  EXPECT_EQ(f.match().achRuns, 41) << "the next run adds to the saved career";
  EXPECT_EQ(f.sm().highScore, 50);
}

}  // namespace
}  // namespace fc
