// Two copies of the game on one save folder: the first one owns it, the
// second says so (one log line, and on the menu) and saves nothing, so it
// cannot overwrite the first one's records with its own older figures.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/RawPrefsFile.h"
#include "platform/TempFolder.h"
#include "reliability/LiveGame.h"
#include "support/ProgramRun.h"

namespace fc {
namespace {

using namespace std::chrono_literals;

constexpr const char* kOtherCopyNotice =
    "savesNotice=Saves are off: another copy of the game is using the save folder: nothing will be kept";

int CountLines(const std::string& text, const std::string& part) {
  int n = 0;
  for (const std::string& line : test::Lines(text)) n += line.find(part) != std::string::npos;
  return n;
}

std::int64_t Games(const std::string& folder) {
  auto ints = test::RawPrefsFile(folder + "/prefs.sqlite3").Integers();
  return ints.count("AchGames") ? ints["AchGames"] : 0;
}

/// A script line set that plays one autoplayed T20 innings from the menu.
const std::vector<std::string> kPlayOne = {"choose teamSelectList 1", "choose formatSelectList 1",      "autoplay on",
                                           "click playT20Button",     "until-shown gameOverPanel 3600", "autoplay off",
                                           "print achGames"};

TEST(SaveFolderOwner, ASecondCopySaysSoOnScreenAndSavesNothing) {
  test::TempFolder saves;
  // The first copy waits on the menu for its script, and owns the folder.
  test::LiveGame first({"--headless", "--seed", "1", "--script", "-", "--data-dir", saves.path()});
  ASSERT_TRUE(first.Send("print savesNotice"));
  ASSERT_EQ(first.ReadLine(20s), "savesNotice=") << first.Errors();

  // The second copy plays two innings meanwhile.
  const test::ProgramResult second = test::RunFlipperCricket(
      {"--headless", "--autoplay", "--innings", "2", "--seed", "2", "--data-dir", saves.path()});
  EXPECT_EQ(second.exitCode, 0) << second.err;
  EXPECT_EQ(CountLines(second.out, "result="), 2) << second.out;
  EXPECT_EQ(CountLines(second.err, "prefs:"), 1) << "the second copy says so in one line:\n" << second.err;
  EXPECT_EQ(CountLines(second.err, "another copy of the game is using the save folder"), 1) << second.err;
  EXPECT_EQ(Games(saves.path()), 0) << "the second copy saved";

  // What the player of the second copy sees on the menu.
  const test::ProgramResult looked = test::RunFlipperCricket(
      {"--headless", "--script", "-", "--data-dir", saves.path()}, "print savesNotice\n");
  EXPECT_EQ(looked.out, std::string(kOtherCopyNotice) + "\n") << looked.err;

  // The owner plays on and keeps its own figures.
  for (const std::string& line : kPlayOne) ASSERT_TRUE(first.Send(line));
  ASSERT_EQ(first.ReadLine(60s), "achGames=1") << first.Errors();
  first.CloseInput();
  EXPECT_EQ(first.Wait(), 0) << first.Errors();
  EXPECT_EQ(Games(saves.path()), 1);

  // Once the owner has gone, the next copy saves again.
  const test::ProgramResult later = test::RunFlipperCricket(
      {"--headless", "--autoplay", "--innings", "1", "--seed", "3", "--data-dir", saves.path()});
  EXPECT_EQ(later.exitCode, 0) << later.err;
  EXPECT_EQ(CountLines(later.err, "prefs:"), 0) << later.err;
  EXPECT_EQ(Games(saves.path()), 2);
}

TEST(SaveFolderOwner, TwoCopiesStartedTogetherOnANewFolderKeepOneWholeRecord) {
  for (int round = 0; round < 5; ++round) {
    SCOPED_TRACE("round " + std::to_string(round + 1));
    test::TempFolder saves;
    std::vector<std::unique_ptr<test::LiveGame>> copies;
    for (int c = 0; c < 2; ++c)
      copies.push_back(std::make_unique<test::LiveGame>(std::vector<std::string>{
          "--headless", "--autoplay", "--innings", "1", "--seed", std::to_string(c + 1), "--data-dir", saves.path()}));
    int refused = 0;
    for (auto& copy : copies) {
      EXPECT_EQ(copy->Wait(), 0) << copy->Errors();
      refused += CountLines(copy->Errors(), "another copy of the game");
      EXPECT_EQ(copy->Errors().find("not a valid store"), std::string::npos) << copy->Errors();
    }
    EXPECT_LE(refused, 1);
    // Either both ran one after the other (two innings) or one owned the
    // folder (one innings): never a lost or a half record.
    EXPECT_EQ(Games(saves.path()), refused == 1 ? 1 : 2);
    EXPECT_EQ(test::RawPrefsFile(saves / "prefs.sqlite3").IntegrityCheck(), "ok");
    for (const auto& entry : std::filesystem::directory_iterator(saves.path()))
      EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos) << entry.path();
  }
}

}  // namespace
}  // namespace fc
