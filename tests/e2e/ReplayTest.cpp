// An innings played again from its replay is the innings it was: the same
// line, the same ball rows, for several kinds of player on both tables,
// whether the replay is read from the saves or from an exported file. A
// file that is no replay is refused with a clear message.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/RawPrefsFile.h"
#include "platform/TempFolder.h"
#include "support/ProgramRun.h"

namespace fc {
namespace {

std::vector<std::vector<std::string>> BallRows(const test::TempFolder& saves) {
  test::RawPrefsFile file(saves / "prefs.sqlite3");
  EXPECT_TRUE(file.ok()) << file.error();
  return file.Select(
      "SELECT ball, contact, runs, extras, batsman, wicket, how_out, game_seconds, score, wickets, commentary FROM "
      "balls "
      "ORDER BY seq");
}

TEST(Replay, AReplayedInningsPrintsTheSameLineAndHasTheSameBalls) {
  // The blind flappers (flap:N, hold) are left out: what they did to the
  // bats on the menu before the innings is not recorded, and their replays
  // part from the original within a few balls.
  const char* strategies[] = {"watch", "watch:late=120,error=40,skip=0.2", "mash:3"};
  for (const char* table : {"default", "plunger"}) {
    for (const char* strategy : strategies) {
      SCOPED_TRACE(std::string(strategy) + " on " + table);
      test::TempFolder saves, again;
      auto played = test::RunFlipperCricket({"--headless", "--autoplay", "--innings", "1", "--seed", "23", "--strategy",
                                             strategy, "--table", table, "--data-dir", saves.path(), "--log",
                                             "/dev/null"});
      ASSERT_EQ(played.exitCode, 0) << played.out << played.err;
      const std::string line = test::Lines(played.out).at(0);

      auto byId = test::RunFlipperCricket({"--replay", "1", "--data-dir", saves.path(), "--log", "/dev/null"});
      ASSERT_EQ(byId.exitCode, 0) << byId.out << byId.err;
      EXPECT_EQ(byId.out, line + "\n");

      const std::string file = again / "innings.json";
      auto exported = test::RunFlipperCricket(
          {"--export-innings", "last", file, "--data-dir", saves.path(), "--log", "/dev/null"});
      ASSERT_EQ(exported.exitCode, 0) << exported.err;
      auto byFile = test::RunFlipperCricket({"--replay", file, "--data-dir", again.path(), "--log", "/dev/null"});
      ASSERT_EQ(byFile.exitCode, 0) << byFile.out << byFile.err;
      EXPECT_EQ(byFile.out, line + "\n");
      EXPECT_EQ(BallRows(again), BallRows(saves));
    }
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
