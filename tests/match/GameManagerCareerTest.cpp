// The two resets of the career figures.

#include <string>

#include <gtest/gtest.h>

#include "prefs/Keys.h"
#include "teams/GameFixture.h"

namespace fc::test {
namespace {

const char* const kFigureKeys[] = {keys::FiftyScore, keys::HundredScore, keys::AchGames, keys::HighBatScore,
                                   keys::AchRuns,    keys::AchWins,      keys::AchWinPct};
int MatchState::*const kWorkingCopies[] = {&MatchState::fiftyScore,   &MatchState::hundredScore, &MatchState::achGames,
                                           &MatchState::highBatScore, &MatchState::achRuns,      &MatchState::achWins,
                                           &MatchState::achWinPct};

/// A career of 500 runs in 20 games, 15 won, with every figure saved and
/// held in the match state's working copies; the reset question is open.
class CareerReset : public ::testing::Test {
 protected:
  void SetUp() override {
    const int figures[] = {4, 1, 20, 112, 500, 15, 75};
    for (std::size_t i = 0; i < std::size(kFigureKeys); ++i) {
      f.prefs.SetInt(kFigureKeys[i], figures[i]);
      f.match().*kWorkingCopies[i] = figures[i];
    }
    f.W("careerRuns").text = "500";
    f.ui_manager().ResetAchievements();
  }
  void ExpectAllZero() {
    for (std::size_t i = 0; i < std::size(kFigureKeys); ++i) {
      EXPECT_EQ(f.prefs.GetInt(kFigureKeys[i]), 0) << kFigureKeys[i];
      EXPECT_EQ(f.match().*kWorkingCopies[i], 0) << kFigureKeys[i];
    }
    for (const char* label :
         {"fiftyScore", "hundredScore", "achGames", "highBatScore", "achRuns", "achWins", "achWinPct"})
      EXPECT_EQ(f.W(label).text, "0") << label;
  }
  GameFixture f;
};

TEST_F(CareerReset, YesResetsSavesResumesAndTheNextRunCountsAlone) {
  const int flushes = f.prefs.flushCount;
  f.game().onUserClickYesNoAch(1);
  ExpectAllZero();
  EXPECT_EQ(f.W("careerRuns").text, "500");  // the second label waits for the next run
  EXPECT_EQ(f.prefs.flushCount, flushes + 1);
  EXPECT_FALSE(f.W("resetAchPanel").shown);
  EXPECT_FLOAT_EQ(f.scene().clock().scale, 1.0f);

  f.game().ResetT20Game();
  f.score().AddScore(6);
  EXPECT_EQ(f.prefs.GetInt(keys::AchRuns), 6);
}

TEST_F(CareerReset, AnyOtherAnswerOnlyClosesTheQuestion) {
  for (int choice : {0, 2, -1}) {
    const int flushes = f.prefs.flushCount;
    const auto before = f.prefs.values();
    f.ui_manager().ResetAchievements();
    f.game().onUserClickYesNoAch(choice);
    EXPECT_EQ(f.prefs.values(), before) << choice;
    EXPECT_EQ(f.match().achRuns, 500) << choice;
    EXPECT_EQ(f.prefs.flushCount, flushes) << choice;
    EXPECT_FALSE(f.W("resetAchPanel").shown) << choice;
    EXPECT_FLOAT_EQ(f.scene().clock().scale, 1.0f) << choice;
  }
}

// The direct reset used to leave ScoreManager's working copies alone, so
// the next run wrote the old career total plus that run back to the key.
TEST_F(CareerReset, DirectResetAlsoClearsTheWorkingCopies) {
  const int flushes = f.prefs.flushCount;
  f.game().ResetAchievements();
  ExpectAllZero();
  EXPECT_EQ(f.prefs.flushCount, flushes + 1);

  f.game().ResetT20Game();
  f.score().AddScore(4);
  EXPECT_EQ(f.prefs.GetInt(keys::AchRuns), 4);
  EXPECT_EQ(f.match().achRuns, 4);
}

}  // namespace
}  // namespace fc::test
