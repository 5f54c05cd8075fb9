// Target choice and the typed target of the match set-up.

#include <algorithm>
#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "prefs/Keys.h"
#include "teams/GameFixture.h"

namespace fc::test {
namespace {

struct TargetCase {
  const char* format;  ///< "T20" or "ODI"
  int best;
  int lo, hi;  ///< the target lies in [lo, hi], and a random band reaches both ends
};

/// Runs `choose` until the drawn targets have covered [lo, hi] (or 3000
/// times), checking every draw stays inside.
template <class Choose>
void ExpectTargetsCover(const TargetCase& c, const MatchState& m, Choose choose) {
  int low = INT_MAX, high = INT_MIN;
  const int draws = c.lo == c.hi ? 1 : 3000;
  for (int i = 0; i < draws; ++i) {
    choose();
    low = std::min(low, m.targetScore);
    high = std::max(high, m.targetScore);
  }
  EXPECT_EQ(low, c.lo) << c.format << " best " << c.best;
  EXPECT_EQ(high, c.hi) << c.format << " best " << c.best;
}

TEST(GameManagerTarget, FormatListTargetAtEveryBandBoundary) {
  const TargetCase cases[] = {
      {"T20", 0, 125, 125},   {"T20", 124, 125, 125}, {"T20", 125, 135, 135},
      {"T20", 179, 189, 189}, {"T20", 180, 150, 229}, {"ODI", 224, 225, 225},
      {"ODI", 225, 235, 235}, {"ODI", 249, 259, 259}, {"ODI", 250, 250, 424},
  };
  for (const TargetCase& c : cases) {
    GameFixture f;
    const bool odi = std::string(c.format) == "ODI";
    f.prefs.SetInt(odi ? keys::HighScoreTextODI : keys::HighScoreText, c.best);
    ExpectTargetsCover(c, f.match(), [&] { odi ? f.game().GameTargetODI() : f.game().GameTargetT20(); });
    EXPECT_EQ(odi ? f.game().highScoreODI : f.game().highScore, c.best);
  }
}

TEST(GameManagerTarget, RedrawnTargetAtEveryBand) {
  const TargetCase cases[] = {
      {"T20", 0, 110, 124},   {"T20", 124, 110, 124}, {"T20", 150, 160, 169}, {"T20", 179, 189, 198},
      {"T20", 180, 150, 229}, {"ODI", 0, 200, 224},   {"ODI", 225, 235, 244}, {"ODI", 250, 250, 424},
  };
  for (const TargetCase& c : cases) {
    GameFixture f;
    const bool odi = std::string(c.format) == "ODI";
    f.prefs.SetInt(odi ? keys::HighScoreTextODI : keys::HighScoreText, c.best);
    f.match().currentFormat = c.format;
    ExpectTargetsCover(c, f.match(), [&] { f.game().ResetTarget(); });
    EXPECT_EQ(f.match().targetBalls, odi ? 300 : 120);
    EXPECT_EQ(f.match().currentFormat, c.format);
  }
}

TEST(GameManagerTarget, ChoosingATargetSetsFormatBallsAndShowsABlankInnings) {
  GameFixture f;
  f.prefs.SetInt(keys::HighScoreTextODI, 230);
  f.W("targetT20Panel").shown = true;
  f.W("scorePanel").shown = true;
  f.game().GameTargetODI();

  EXPECT_EQ(f.match().targetScore, 240);
  EXPECT_EQ(f.match().targetBalls, 300);
  EXPECT_EQ(f.match().targetBalls, 300);
  EXPECT_EQ(f.match().currentFormat, "ODI");
  EXPECT_EQ(f.match().currentFormat, "ODI");
  EXPECT_EQ(f.prefs.GetString(keys::CurrentFormat), "ODI");
  EXPECT_TRUE(f.W("targetODIPanel").shown);
  EXPECT_FALSE(f.W("targetT20Panel").shown);
  EXPECT_FALSE(f.W("scorePanel").shown);
  EXPECT_EQ(f.W("targetODI").text, "Target : 240 in 300 balls");
  EXPECT_EQ(f.W("targetScoreText").text, "Target: 240");
  EXPECT_EQ(f.W("ballsRemainText").text, "300 balls ");
  EXPECT_EQ(f.W("wicketRemainText").text, "Wickets in hand : 10");
  EXPECT_FLOAT_EQ(f.W("targetBarSlider").sliderMax, 240.0f);
  EXPECT_GE(f.prefs.flushCount, 1);  // the scoreboard reset flushes
}

TEST(GameManagerTarget, RedrawWithoutFormatOnlyRefreshesTheDisplay) {
  GameFixture f;
  f.match().targetScore = 77;
  f.game().ResetTarget();
  EXPECT_EQ(f.match().targetScore, 77);
  EXPECT_EQ(f.match().currentFormat, "");
  EXPECT_FALSE(f.prefs.HasKey(keys::CurrentFormat));
  EXPECT_EQ(f.W("targetScoreText").text, "Target: 77");
  EXPECT_FLOAT_EQ(f.W("targetBarSlider").sliderMax, 77.0f);
}

// A typed target is a whole number from 1 to 9999: one below 1 would be
// won before the first run, and -2147483648 overflowed the chase line.
// Anything else leaves the target as it was and says why beside the field.
TEST(GameManagerTarget, TypedTargetTakesOnlyADecimalIntegerFrom1To9999) {
  struct Case {
    const char* typed;
    bool taken;
    int target;
  };
  const Case cases[] = {
      {" 180 ", true, 180},      {"\t42\n", true, 42}, {"+7", true, 7},   {"1", true, 1},
      {"9999", true, 9999},      {"-5", false, 0},     {"0", false, 0},   {"10000", false, 0},
      {"-2147483648", false, 0}, {"", false, 0},       {"   ", false, 0}, {"12a", false, 0},
      {"abc", false, 0},         {"+", false, 0},      {"+-5", false, 0}, {"1 2", false, 0},
      {"99999999999", false, 0},
  };
  for (const Case& c : cases) {
    GameFixture f;
    f.game().GameTargetT20();  // best 0: target 125 in 120 balls
    f.W("revisedTarget").text = c.typed;
    f.game().RevisedTarget();
    const int expected = c.taken ? c.target : 125;
    EXPECT_EQ(f.match().targetScore, expected) << '"' << c.typed << '"';
    EXPECT_EQ(f.game().revisedTarget, c.taken ? c.target : 0) << '"' << c.typed << '"';
    EXPECT_EQ(f.W("targetScoreText").text, "Target: " + std::to_string(expected)) << '"' << c.typed << '"';
    EXPECT_FLOAT_EQ(f.W("targetBarSlider").sliderMax, static_cast<float>(expected)) << '"' << c.typed << '"';
    EXPECT_EQ(f.match().targetBalls, 120);
    EXPECT_EQ(f.match().currentFormat, "T20");
    EXPECT_EQ(f.W("revisedTargetHint").shown, !c.taken) << '"' << c.typed << '"';
    if (!c.taken) {
      EXPECT_EQ(f.W("revisedTargetHint").text, "A target is a whole number from 1 to 9999");
      EXPECT_EQ(f.W("revisedTarget").text, c.typed) << "the field keeps what was typed";
    } else {
      EXPECT_EQ(f.W("revisedTarget").text, std::to_string(c.target));
    }
  }
}

// The own-target field offers the target in force whenever one is chosen,
// so Set after New Game, Menu or New target cannot bring back a stale one.
TEST(GameManagerTarget, TheOwnTargetFieldShowsTheTargetInForce) {
  GameFixture f;
  f.game().GameTargetT20();
  f.W("revisedTarget").text = "0";
  f.game().RevisedTarget();
  ASSERT_TRUE(f.W("revisedTargetHint").shown);
  f.W("revisedTarget").text = "300";
  f.game().RevisedTarget();
  f.game().NewGame();  // "CurrentFormat" is T20: the T20 target again
  EXPECT_EQ(f.W("revisedTarget").text, "125");
  EXPECT_FALSE(f.W("revisedTargetHint").shown);
  f.game().ResetTarget();
  EXPECT_EQ(f.W("revisedTarget").text, std::to_string(f.match().targetScore));
  f.game().RestartScene();
  EXPECT_EQ(f.W("revisedTarget").text, "125");
}

}  // namespace
}  // namespace fc::test
