/*
 * Drives the game program with short scripts of widget commands and checks its output, error text
 * and exit code. Most tests build their arguments with Headless and feed the script through
 * standard input, so the printed lines come back in the order of the script's print commands.
 * Where saved data matters, the test opens the store in the same folder after the program has
 * ended. That folder therefore has to live until the end of the test.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/TempFolder.h"
#include "platform/files/SqlitePrefsStore.h"
#include "support/ProgramRun.h"
#include "support/SceneFixture.h"

namespace fc {
namespace {

// Arguments for a seeded run that saves and logs inside the given folder. The "-" after --script
// makes the program read its commands from standard input, and anything in `more` goes after the
// fixed arguments.
std::vector<std::string> Headless(const test::TempFolder& saves, std::vector<std::string> more = {}) {
  std::vector<std::string> args = {"--headless",         "--seed",   "7", "--data-dir", saves.path(), "--log",
                                   saves / "device.log", "--script", "-"};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

TEST(HeadlessScript, StartUpShowsTheMatchStateAndQuittingSaves) {
  test::TempFolder saves;
  auto r = test::RunFlipperCricket(Headless(saves),
                                   "print scoreText\nchoose teamSelectList 2\nchoose formatSelectList 2\nquit\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // The whole output is compared, so this also holds choose and quit to printing nothing.
  EXPECT_EQ(r.out, "scoreText=Total: 0  for  \n");
  // The quit path flushed the store: the chosen format and the first-run
  // teams are in the file for the next run.
  test::CapturingLog log;
  SqlitePrefsStore store(saves.path(), &log);
  EXPECT_EQ(store.GetString("CurrentFormat"), "ODI");
  EXPECT_FALSE(store.GetString("Team8").empty());
}

TEST(HeadlessScript, ABadLineStopsWithItsNumberTheLineAndExitCode2) {
  test::TempFolder saves;
  auto r = test::RunFlipperCricket(Headless(saves), "print scoreText\nclick noSuchButton\nprint scoreText\n");
  EXPECT_EQ(r.exitCode, 2);
  // One line and not two: the run stops at the bad command, so the print after it is never carried
  // out.
  EXPECT_EQ(r.out, "scoreText=Total: 0  for  \n");
  // Script lines count from 1, and the offending line is echoed below the message.
  EXPECT_EQ(r.err, "stdin:2: no widget 'noSuchButton'\n  click noSuchButton\n");
}

TEST(HeadlessScript, AScriptThatCannotBeReadStopsWithExitCode2) {
  test::TempFolder saves;
  struct Case {
    std::string script;
    std::string error;
  } cases[] = {
      {saves.path(), "cannot open the script '" + saves.path() + "': it is a folder\n"},
      {saves / "missing.txt", "cannot open the script '" + (saves / "missing.txt") + "'\n"},
  };
  for (const Case& c : cases) {
    // Headless is not used here, since it would pass "-" as the script; the path under test takes
    // that place.
    auto r = test::RunFlipperCricket({"--headless", "--memory-store", "--script", c.script}, "");
    EXPECT_EQ(r.exitCode, 2) << c.script;
    EXPECT_EQ(r.err, c.error);
  }
}

TEST(HeadlessScript, PickATeamAndAFormatPlayAndLeaveForTheMenu) {
  test::TempFolder saves;
  auto r = test::RunFlipperCricket(Headless(saves),
                                   "choose teamSelectList 3\n"
                                   "choose formatSelectList 1\n"
                                   "print targetT20\n"
                                   "print teamName\n"
                                   "click playT20Button\n"
                                   "print rightBatName\n"
                                   "print leftBatName\n"
                                   "print ballsRemainText\n"
                                   "print wicketRemainText\n"
                                   "print gameOverDisplay\n"
                                   "frames 5\n"
                                   "click pauseButton\n"
                                   "frames 1\n"
                                   "click leaveMatchButton\n"
                                   "click leaveYes\n"
                                   "print gameOverDisplay\n"
                                   "print matchScreen\n"
                                   "print targetT20\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  auto lines = test::Lines(r.out);
  // One line for each of the ten print commands, in script order. The script has no quit, so its
  // end must also finish the run with exit code 0.
  ASSERT_EQ(lines.size(), 10u) << r.out;
  EXPECT_EQ(lines[0], "targetT20=Target : 125 in 120 balls");
  // Slot 3's batting pair opens: batsman 1 on the right bat, 2 on the left.
  test::CapturingLog log;
  SqlitePrefsStore store(saves.path(), &log);
  // The names are read back from the store this run saved, so the test does not depend on what the
  // teams and players are called.
  EXPECT_EQ(lines[1], "teamName=" + store.GetString("Team3"));
  EXPECT_EQ(lines[2], "rightBatName=" + store.GetString("Bat1Team3"));
  EXPECT_EQ(lines[3], "leftBatName=" + store.GetString("Bat2Team3"));
  EXPECT_EQ(lines[4], "ballsRemainText=120 balls ");
  EXPECT_EQ(lines[5], "wicketRemainText=Wickets in hand : 10");
  EXPECT_EQ(lines[6], "gameOverDisplay=hidden");
  // The same widget is printed before and after leaving: hidden during play, then shown once
  // leaveYes is clicked, with the match screen gone.
  EXPECT_EQ(lines[7], "gameOverDisplay=shown");
  EXPECT_EQ(lines[8], "matchScreen=hidden");
  // Leaving the match must not change the target offered before it.
  EXPECT_EQ(lines[9], "targetT20=Target : 125 in 120 balls");
}

TEST(HeadlessScript, TheSameSeedGivesTheSameRun) {
  const std::string script =
      "choose teamSelectList 1\nchoose formatSelectList 1\nclick playT20Button\nautoplay on\nframes 1800\n"
      "print scoreText\nprint wicketText\nprint ballAmountText\n";
  // Separate folders, so the second run cannot pick up anything the first one saved.
  test::TempFolder a, b;
  auto first = test::RunFlipperCricket(Headless(a), script);
  auto second = test::RunFlipperCricket(Headless(b), script);
  ASSERT_EQ(first.exitCode, 0) << first.err;
  EXPECT_EQ(first.out, second.out);
  // Equal outputs prove little if both are empty, so the ball count must have been printed.
  EXPECT_NE(first.out.find("Balls:"), std::string::npos);
}

}  // namespace
}  // namespace fc
