// The store's ball rows of an innings add up to the line the innings
// printed, for every kind of player the autoplay has, on both tables; and
// the commentary never says the same line twice in a row.
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/RawPrefsFile.h"
#include "platform/TempFolder.h"
#include "support/ProgramRun.h"

namespace fc {
namespace {

struct Totals {
  long long rows = 0, runs = 0, wickets = 0, lastBall = 0, lastScore = 0, lastWickets = 0;
};

/// Walks the balls of one innings in order, checking each against the one
/// before: the score and wickets carried on by exactly the ball's runs and
/// wicket, the ball count never going back, a line of commentary that
/// differs from the last.
Totals Walk(test::RawPrefsFile& file, const std::string& innings) {
  const std::string sql = "SELECT ball, runs, extras, wicket, score, wickets, commentary FROM balls WHERE innings = " +
                          innings + " ORDER BY seq";
  Totals t;
  std::string previousLine;
  for (const auto& row : file.Select(sql.c_str())) {
    const long long ball = std::stoll(row[0]), runs = std::stoll(row[1]), extras = std::stoll(row[2]);
    const long long wicket = std::stoll(row[3]), score = std::stoll(row[4]), wickets = std::stoll(row[5]);
    EXPECT_EQ(score, t.lastScore + runs) << "ball " << ball;
    EXPECT_EQ(wickets, t.lastWickets + wicket) << "ball " << ball;
    EXPECT_GE(ball, t.lastBall);
    EXPECT_LE(ball, t.lastBall + 1);
    EXPECT_GE(extras, 0);
    EXPECT_LE(extras, runs);
    EXPECT_FALSE(row[6].empty()) << "ball " << ball << " has no commentary";
    EXPECT_NE(row[6], previousLine) << "ball " << ball << " says the last line again";
    previousLine = row[6];
    ++t.rows;
    t.runs += runs;
    t.wickets += wicket;
    t.lastBall = ball;
    t.lastScore = score;
    t.lastWickets = wickets;
  }
  return t;
}

TEST(BallRows, EveryStrategysInningsAddsUpToItsLineOnBothTables) {
  const char* strategies[] = {"watch", "flap:4", "flap:25", "hold", "idle"};
  for (const char* table : {"default", "plunger"}) {
    for (const char* strategy : strategies) {
      SCOPED_TRACE(std::string(strategy) + " on " + table);
      test::TempFolder saves;
      auto r = test::RunFlipperCricket({"--headless", "--autoplay", "--innings", "2", "--seed", "17", "--strategy",
                                        strategy, "--table", table, "--data-dir", saves.path(), "--log", "/dev/null"});
      ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
      const auto lines = test::Lines(r.out);
      ASSERT_EQ(lines.size(), 3u) << r.out;
      test::RawPrefsFile file(saves / "prefs.sqlite3");
      ASSERT_TRUE(file.ok()) << file.error();
      const auto innings = file.Select("SELECT id, score, wickets, balls, result, margin FROM innings ORDER BY id");
      ASSERT_EQ(innings.size(), 2u);
      for (std::size_t i = 0; i < innings.size(); ++i) {
        auto f = test::Fields(lines[i]);
        const auto& row = innings[i];
        EXPECT_EQ(row[1], f["score"]);
        EXPECT_EQ(row[2], f["wickets"]);
        EXPECT_EQ(row[3], f["balls"]);
        EXPECT_EQ(row[4], f["result"]);
        EXPECT_EQ(row[5], f["margin"]);
        const Totals t = Walk(file, row[0]);
        EXPECT_EQ(t.runs, std::stoll(f["score"])) << lines[i];
        EXPECT_EQ(t.wickets, std::stoll(f["wickets"])) << lines[i];
        EXPECT_EQ(t.lastBall, std::stoll(f["balls"])) << lines[i];
        EXPECT_EQ(t.lastScore, std::stoll(f["score"])) << lines[i];
      }
      EXPECT_TRUE(file.Select("SELECT state FROM checkpoint").empty()) << "a finished innings left its checkpoint";
    }
  }
}

}  // namespace
}  // namespace fc
