/*
 * Runs the whole game program headless with a script on its standard input and judges it by exit
 * code, printed lines, log and saved values. ServeFeeds starts the sample feed server as a child
 * process and picks up the two addresses it prints; Headless turns them into the game's arguments.
 * The first journey runs the game twice on one TempFolder, which alone carries the saved team from
 * run to run. The others cover a download that hangs and a game started without feeds.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "online/Data.h"
#include "online/LoopbackFeeds.h"
#include "online/OnlineFixture.h"
#include "platform/TempFolder.h"
#include "platform/files/SqlitePrefsStore.h"
#include "support/ProgramRun.h"
#include "support/SceneFixture.h"

namespace fc {
namespace {

std::vector<std::string> Headless(const test::TempFolder& saves, const std::string& teamFeed,
                                  const std::string& indexFeed) {
  // The saves and the log share one folder, so runs given the same folder see each other's saved
  // data. The final - takes the script from standard input.
  return {
      "--headless", "--seed",       "3",       "--data-dir", saves.path(), "--log", saves / "device.log", "--team-feed",
      teamFeed,     "--index-feed", indexFeed, "--script",   "-"};
}

/// The program behind `make serve-feeds`, on a free port, and the two
/// options it tells the player to start the game with.
class ServeFeeds {
 public:
  ServeFeeds() {
    int out[2];
    if (pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], STDOUT_FILENO);
      close(out[0]);
      close(out[1]);
      execl(FC_FEEDS_BINARY, FC_FEEDS_BINARY, "--port", "0", static_cast<char*>(nullptr));
      _exit(127);
    }
    // The parent's copy of the write end must go: while it is open, fgets would wait forever on a
    // server that ended without printing its options, instead of seeing end of file.
    close(out[1]);
    FILE* lines = fdopen(out[0], "r");
    char line[512];
    while (lines != nullptr && std::fgets(line, sizeof line, lines) != nullptr) {
      std::istringstream words(line);
      std::string word;
      while (words >> word) {
        if (word == "--team-feed") words >> teamFeed;
        if (word == "--index-feed") words >> indexFeed;
      }
      // Reading ends at the line that gives the team feed, so the index feed has to stand on that
      // line or an earlier one. If output ends first, teamFeed stays empty.
      if (!teamFeed.empty()) break;
    }
    if (lines != nullptr) std::fclose(lines);
  }
  ~ServeFeeds() {
    // pid_ is still -1 when pipe or fork failed, and kill(-1) would signal every process the user
    // may signal.
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  std::string teamFeed, indexFeed;

 private:
  pid_t pid_ = -1;
};

// A player waits for the downloaded teams, copies team 3 into slot 2's
// editor, saves, and finds it there after starting the game again; the
// feeds come from the sample server as `make serve-feeds` runs it.
TEST(OnlineJourney, ADownloadedTeamSavedIntoASlotIsThereAfterARestart) {
  ServeFeeds served;
  ASSERT_FALSE(served.teamFeed.empty()) << "the feed server printed no options";
  test::TempFolder saves;
  auto headless = [&] { return Headless(saves, served.teamFeed, served.indexFeed); };
  // Row 0 of worldTeamList is its prompt, so row 3 is team 3. The first wait lets the list arrive
  // before a row is chosen.
  auto first = test::RunFlipperCricket(headless(),
                                       "choose teamSelectList 2\n"
                                       "click createTeamButton\n"
                                       "until-settled 10\n"
                                       "print worldTeamList\n"
                                       "choose worldTeamList 3\n"
                                       "until-settled 10\n"
                                       "print inputEditTeam\n"
                                       "click saveTeamButton\n"
                                       "quit\n");
  ASSERT_EQ(first.exitCode, 0) << first.err;
  EXPECT_EQ(first.out, "worldTeamList=Select Team\ninputEditTeam=Tollbridge Otters\n");

  // This run neither waits for downloads nor chooses a downloaded team, so the name and the eleven
  // inputBat values have to come from the save.
  std::string script = "choose teamSelectList 2\nclick createTeamButton\nframes 1\nprint inputEditTeam\n";
  for (int n = 1; n <= 11; ++n) script += "print inputBat" + std::to_string(n) + "\n";
  auto second = test::RunFlipperCricket(headless(), script + "quit\n");
  ASSERT_EQ(second.exitCode, 0) << second.err;

  const Data sample = test::OnlineFixture::Sample<Data>("teams.json");
  std::string expected = "inputEditTeam=" + sample.team(3) + "\n";
  for (int n = 1; n <= 11; ++n) expected += "inputBat" + std::to_string(n) + "=" + sample.bat(n, 3) + "\n";
  EXPECT_EQ(second.out, expected);
  test::CapturingLog log;
  SqlitePrefsStore store(saves.path(), &log);
  EXPECT_EQ(store.GetString("Team2"), "Tollbridge Otters");
  EXPECT_EQ(store.GetString("Bat11Team2"), sample.bat(11, 3));
}

TEST(OnlineJourney, UntilSettledGivesUpWithTheScriptsErrorWhenADownloadHangs) {
  test::LoopbackFeeds feeds;
  ASSERT_TRUE(feeds.started());
  test::TempFolder saves;
  // Only the team feed hangs, so one download is counted. The error ends the script: the print
  // after it gives no output.
  auto r = test::RunFlipperCricket(Headless(saves, feeds.url("/never"), feeds.indexFeed()),
                                   "until-settled 0.5\nprint worldTeamList\n");
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "stdin:1: 1 download(s) still in flight after 0.5 s\n  until-settled 0.5\n");

  auto bad = test::RunFlipperCricket(Headless(saves, feeds.teamFeed(), feeds.indexFeed()), "until-settled soon\n");
  EXPECT_EQ(bad.exitCode, 2);
  EXPECT_EQ(bad.err, "stdin:1: bad seconds 'soon' (0 to 86400)\n  until-settled soon\n");
}

TEST(OnlineJourney, WithoutFeedOptionsTheScreensShowTheNetworkFailureAtOnce) {
  test::TempFolder saves;
  // A failed download does not fail the script: the wait ends with nothing in flight, and the exit
  // code stays 0.
  auto r = test::RunFlipperCricket(
      {"--headless", "--data-dir", saves.path(), "--log", saves / "device.log", "--script", "-"},
      "until-settled 5\nprint schedule\nprint worldTeamList\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, "schedule=Wait few seconds to load .. or check network connection\nworldTeamList=Select Team\n");
  const std::string log = test::TempFolder::ReadFile(saves / "device.log");
  EXPECT_NE(log.find("HTTP GET https://feeds.flipper-cricket.invalid/teams.json: the host is under .invalid"),
            std::string::npos)
      << log;
}

}  // namespace
}  // namespace fc
