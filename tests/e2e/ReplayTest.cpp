// An innings played again from its replay is the innings it was: the same
// line, the same ball rows, for every kind of player on both tables, for
// the later innings of a run as well as the first (each starts from the
// table as it was made), whether the replay is read from the saves or from
// an exported file. A file that is no replay is refused with a clear message.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/RawPrefsFile.h"
#include "platform/TempFolder.h"
#include "support/ProgramRun.h"

namespace fc {
namespace {

/// The rows of the saves' balls; of one innings when `innings` is given.
std::vector<std::vector<std::string>> BallRows(const test::TempFolder& saves, const std::string& innings = "") {
  test::RawPrefsFile file(saves / "prefs.sqlite3");
  EXPECT_TRUE(file.ok()) << file.error();
  // The game time in full: a later innings's clock starts late in the run,
  // and its rows must still read the same to the last digit.
  const std::string sql =
      "SELECT ball, contact, runs, extras, batsman, wicket, how_out, printf('%.17g', game_seconds), score, wickets, "
      "commentary FROM balls " +
      (innings.empty() ? std::string() : "WHERE innings = " + innings + " ") + "ORDER BY seq";
  return file.Select(sql.c_str());
}

TEST(Replay, EveryInningsOfARunPlaysAgainWithTheSameLineAndBalls) {
  // Three short innings (a small target) a case; the second and the third
  // are played again from exported files, the third by its id too. Each
  // later innings begins on the table the one before left (the bats where
  // they stopped, the blind players' bats held up from the menu), and its
  // replay on a table never played.
  struct Case {
    const char* strategy;
    const char* table;
  };
  const char* strategies[] = {"watch", "watch:late=120,error=40,skip=0.2", "mash:3", "flap:12", "hold", "idle"};
  std::vector<Case> cases;
  for (const char* table : {"default", "plunger"})
    for (const char* strategy : strategies) cases.push_back({strategy, table});
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.strategy) + " on " + c.table);
    test::TempFolder saves;
    auto played = test::RunFlipperCricket({"--headless", "--autoplay", "--innings", "3", "--target", "15", "--seed",
                                           "23", "--strategy", c.strategy, "--table", c.table, "--data-dir",
                                           saves.path(), "--log", "/dev/null"});
    ASSERT_EQ(played.exitCode, 0) << played.out << played.err;
    const std::vector<std::string> lines = test::Lines(played.out);
    ASSERT_GE(lines.size(), 3u) << played.out;

    for (const char* innings : {"2", "3"}) {
      SCOPED_TRACE(std::string("innings ") + innings);
      test::TempFolder again;
      const std::string file = again / "innings.json";
      auto exported = test::RunFlipperCricket(
          {"--export-innings", innings, file, "--data-dir", saves.path(), "--log", "/dev/null"});
      ASSERT_EQ(exported.exitCode, 0) << exported.err;
      auto byFile = test::RunFlipperCricket({"--replay", file, "--data-dir", again.path(), "--log", "/dev/null"});
      ASSERT_EQ(byFile.exitCode, 0) << byFile.out << byFile.err;
      EXPECT_EQ(byFile.out, lines.at(static_cast<std::size_t>(std::stoi(innings) - 1)) + "\n");
      EXPECT_TRUE(byFile.err.empty()) << byFile.err;
      EXPECT_EQ(BallRows(again), BallRows(saves, innings));
    }
    auto byId = test::RunFlipperCricket({"--replay", "3", "--data-dir", saves.path(), "--log", "/dev/null"});
    ASSERT_EQ(byId.exitCode, 0) << byId.out << byId.err;
    EXPECT_EQ(byId.out, lines.at(2) + "\n");
  }
}

TEST(Replay, WhatIsNoReplayIsRefusedWithExitTwo) {
  test::TempFolder folder;
  const struct {
    const char* name;
    const char* text;  ///< nullptr: no such file
    const char* says;
  } cases[] = {
      {"missing.json", nullptr, "no innings id and no file"},
      {"garbage.json", "not json {", "not a JSON object"},
      {"other.json", R"({"replay": 9})", "not an innings replay of this version"},
      {"format.json",
       R"({"replay":1,"seed":"1","table":"default","format":"X","target":5,"team":1,"number":1,"inputs":""})",
       "format other than T20 or ODI"},
      {"inputs.json",
       R"({"replay":1,"seed":"1","table":"default","format":"T20","target":5,"team":1,"number":1,"inputs":"3 Z LeftBat 1"})",
       "unknown kind"},
      {"table.json",
       R"({"replay":1,"seed":"1","table":"../x","format":"T20","target":5,"team":1,"number":1,"inputs":""})",
       "unknown table"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder / c.name;
    if (c.text) std::ofstream(path) << c.text;
    auto r = test::RunFlipperCricket({"--replay", path, "--memory-store", "--log", "/dev/null"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty()) << r.out;
  }
  test::TempFolder empty;
  auto none = test::RunFlipperCricket(
      {"--export-innings", "last", folder / "x.json", "--data-dir", empty.path(), "--log", "/dev/null"});
  EXPECT_EQ(none.exitCode, 2);
  EXPECT_NE(none.err.find("no innings is kept"), std::string::npos) << none.err;
}

}  // namespace
}  // namespace fc
