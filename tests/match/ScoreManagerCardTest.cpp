#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "ScoreFixture.h"
#include "match/GameManager.h"

namespace fc {
namespace {

using test::ScoreFixture;

/// A fixture whose playing team is named "B1" … "B11".
struct CardFixture : ScoreFixture {
  CardFixture() {
    for (int n = 1; n <= 11; ++n) prefs.SetString(keys::BatNname(n), "B" + std::to_string(n));
    Innings("T20", 300);
  }
  /// A wicket as the stumps report it, then the dismissal of one side.
  void Wicket(bool right) {
    sm().AddWicket(1);
    sm().AddBall(1);
    right ? sm().RightBatOut() : sm().LeftBatOut();
  }
};

TEST(ScoreManagerCardTest, DismissedBatsmanGoesOnTheCardAndTheNextComesIn) {
  CardFixture f;
  f.sm().AddScoreRightBat(23);
  f.Wicket(true);
  EXPECT_EQ(f.Card(1), 23);
  EXPECT_EQ(f.prefs.GetInt(keys::BatNo(1)), 1);
  EXPECT_EQ(f.match().rBatNo, 3);
  EXPECT_EQ(f.match().rightBatScore, 0);
  EXPECT_EQ(f.match().rightBatName, "B3");
  EXPECT_EQ(f.W("rightBatNo").text, "Bat 3");
  EXPECT_EQ(f.W("rightBatRuns").text, "0");
  EXPECT_EQ(f.W("rightBatName").text, "B3");
  EXPECT_EQ(f.W("Batrun1").text, "23");
  EXPECT_EQ(f.sm().mBatRun, 23);
}

TEST(ScoreManagerCardTest, NewBatsmanIsOneAboveTheHigherNumberAtTheCrease) {
  CardFixture f;
  f.Reach(80, 5, 50);
  f.match().rBatNo = 7;
  f.match().lBatNo = 5;
  f.Wicket(false);
  EXPECT_EQ(f.match().lBatNo, 8);
  EXPECT_EQ(f.match().rBatNo, 7);
  EXPECT_EQ(f.match().leftBatName, "B8");
}

TEST(ScoreManagerCardTest, EleventhBatsmanComesInAtTheNinthWicket) {
  CardFixture f;
  for (int w = 1; w <= 9; ++w) f.Wicket(w % 2 == 1);
  EXPECT_EQ(std::max(f.match().rBatNo, f.match().lBatNo), 11);
  EXPECT_EQ(f.match().gameResult, "");
}

TEST(ScoreManagerCardTest, FiftiesAndHundredsByTheRunsOfAFinishedInnings) {
  struct Case {
    int runs, fifties, hundreds;
  };
  const Case cases[] = {{49, 0, 0}, {50, 1, 0}, {99, 1, 0}, {100, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.runs);
    CardFixture f;
    f.sm().AddScoreLeftBat(c.runs);
    f.Wicket(false);
    EXPECT_EQ(f.match().fiftyScore, c.fifties);
    EXPECT_EQ(f.match().hundredScore, c.hundreds);
    EXPECT_EQ(f.prefs.GetInt(keys::FiftyScore), c.fifties);
    EXPECT_EQ(f.prefs.GetInt(keys::HundredScore), c.hundreds);
    EXPECT_EQ(f.W("fiftyScore").text, std::to_string(c.fifties));
  }
}

TEST(ScoreManagerCardTest, DismissalWithNoWicketCountedOnlyRefreshes) {
  CardFixture f;
  f.sm().AddScoreRightBat(17);
  f.sm().RightBatOut();
  EXPECT_EQ(f.match().rBatNo, 1);
  EXPECT_EQ(f.match().rightBatScore, 17);
  EXPECT_EQ(f.Card(1), 0);
  EXPECT_FALSE(f.prefs.HasKey(keys::BatNo(1)));
}

TEST(ScoreManagerCardTest, ChaseLineIsNotClampedOnceTheTargetIsPassed) {
  CardFixture f;
  f.Reach(303, 4, 80);  // 40 balls left
  f.sm().UpdateScoreBoard();
  EXPECT_EQ(f.match().targetToGet, "Target\n-3 in 40 balls");
  EXPECT_EQ(f.W("targetToGet").text, "Target\n-3 in 40 balls");
  EXPECT_EQ(f.match().matchScore, "303 - 4");
}

TEST(ScoreManagerCardTest, CareerBestRisesOnlyAboveTheStoredOneAndCountsFinishedInnings) {
  CardFixture f;
  f.prefs.SetInt(keys::HighBatScore, 60);
  f.sm().AddScoreRightBat(75);  // at the crease: not on the card yet
  f.sm().UpdateScoreBoard();
  EXPECT_EQ(f.prefs.GetInt(keys::HighBatScore), 60);

  f.sm().AddScoreLeftBat(40);
  f.Wicket(false);
  EXPECT_EQ(f.prefs.GetInt(keys::HighBatScore), 60) << "40 does not beat 60";

  f.Wicket(true);
  EXPECT_EQ(f.prefs.GetInt(keys::HighBatScore), 75);
  EXPECT_EQ(f.match().highBatScore, 75);
  EXPECT_EQ(f.W("highBatScore").text, "75");
}

// The board keeps the card it read between finished innings: it must still
// follow a card written by a dismissal and one cleared by the match set-up.
TEST(ScoreManagerCardTest, BoardFollowsTheCardThroughRunsADismissalAndAClearedCard) {
  CardFixture f;
  f.sm().AddScoreRightBat(23);
  f.sm().AddScore(23);
  EXPECT_EQ(f.W("Batrun1").text, "0");
  f.Wicket(true);
  f.sm().AddScore(4);
  f.sm().AddBall(1);
  EXPECT_EQ(f.W("Batrun1").text, "23");
  EXPECT_EQ(f.sm().mBatRun, 23);
  auto& gm = f.scene().CreateObject("GameManager").Attach<GameManager>();
  gm.ResetScoreBoard();
  f.sm().AddScore(1);
  EXPECT_EQ(f.W("Batrun1").text, "0");
  EXPECT_EQ(f.sm().mBatRun, 0);
}

}  // namespace
}  // namespace fc
