/*
 * Plays whole innings through the game program with its autoplayer and checks the printed lines
 * against the rules of a result and against the store left on disk. One test runs twenty innings
 * per format, reads each line as named fields, and opens the store only after the program has
 * exited. The other runs one seed twice and compares the output. Each run gets a temporary folder
 * of its own, which must outlive everything that reads from it.
 */
#include <map>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/TempFolder.h"
#include "platform/files/SqlitePrefsStore.h"
#include "prefs/Keys.h"
#include "support/ProgramRun.h"
#include "support/SceneFixture.h"

namespace fc {
namespace {

class AutoplayInnings : public ::testing::TestWithParam<const char*> {};

TEST_P(AutoplayInnings, TwentyInningsAllReachAResultAndTheRecordsAgree) {
  const std::string format = GetParam();
  test::TempFolder saves;
  auto r = test::RunFlipperCricket({"--headless", "--autoplay", "--innings", "20", "--format", format, "--seed", "11",
                                    "--data-dir", saves.path(), "--log", saves / "device.log"});
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
  auto lines = test::Lines(r.out);
  // Twenty innings lines and one summary, so lines[19] and lines[20] below are in range.
  ASSERT_EQ(lines.size(), 21u) << r.out;
  int wins = 0;
  for (int i = 0; i < 20; ++i) {
    auto f = test::Fields(lines[i]);
    SCOPED_TRACE(lines[i]);
    EXPECT_EQ(f["innings"], std::to_string(i + 1));
    EXPECT_EQ(f["format"], format);
    ASSERT_TRUE(f["result"] == "Won" || f["result"] == "Lost");
    const int score = std::stoi(f["score"]), target = std::stoi(f["target"]);
    const int wickets = std::stoi(f["wickets"]), balls = std::stoi(f["balls"]);
    if (f["result"] == "Won") {
      ++wins;
      EXPECT_GE(score, target);
      // A win is measured in wickets left: 4 lost gives "6 wkts".
      EXPECT_EQ(f["margin"], std::to_string(10 - wickets) + " wkts");
    } else {
      EXPECT_LT(score, target);
      // A loss needs the innings used up, by the tenth wicket or the last ball.
      EXPECT_TRUE(wickets == 10 || balls == (format == "T20" ? 120 : 300));
      EXPECT_EQ(f["margin"], std::to_string(target - score) + " runs");
    }
  }
  auto summary = test::Fields(lines[20]);
  EXPECT_EQ(summary["innings"], "20");
  EXPECT_EQ(summary["wins"], std::to_string(wins));

  test::CapturingLog log;
  SqlitePrefsStore store(saves.path(), &log);
  // The folder started empty, so the counters hold this run's innings and nothing else.
  EXPECT_EQ(store.GetInt(keys::AchGames), 20);
  EXPECT_EQ(store.GetInt(keys::AchWins), wins);
  EXPECT_LE(store.GetInt(keys::AchWins), store.GetInt(keys::AchGames));
  for (bool odi : {false, true}) {
    // Starts at 2 because each rank is compared with the one above it; equal scores may share
    // neighbouring ranks.
    for (int rank = 2; rank <= 7; ++rank)
      EXPECT_LE(store.GetInt(keys::HighScoreCell(odi, keys::HsColumn::Runs, rank)),
                store.GetInt(keys::HighScoreCell(odi, keys::HsColumn::Runs, rank - 1)))
          << (odi ? "ODI" : "T20") << " table out of order at rank " << rank;
  }
  // The last innings' card never sums above its score (extras are the rest).
  auto last = test::Fields(lines[19]);
  int card = 0;
  for (int n = 1; n <= 11; ++n) card += store.GetInt(keys::BatNoScore(n));
  EXPECT_LE(card, std::stoi(last["score"]));
}

INSTANTIATE_TEST_SUITE_P(Formats, AutoplayInnings, ::testing::Values("T20", "ODI"));

TEST(AutoplayRun, TheSameSeedAndTableGiveTheSameLines) {
  auto run = [] {
    test::TempFolder saves;
    auto r = test::RunFlipperCricket({"--headless", "--autoplay", "--innings", "3", "--seed", "5", "--table", "plunger",
                                      "--data-dir", saves.path(), "--log", saves / "device.log"});
    // EXPECT, because a fatal ASSERT returns no value and cannot be used in a lambda that returns
    // a string.
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // wall_s is the one figure that may differ.
    return std::regex_replace(r.out, std::regex(" wall_s=\\S+"), "");
  };
  std::string first = run();
  EXPECT_EQ(first, run());
  // Two empty outputs would also be equal; this shows that the run got to its summary.
  EXPECT_NE(first.find("summary innings=3"), std::string::npos) << first;
}

}  // namespace
}  // namespace fc
