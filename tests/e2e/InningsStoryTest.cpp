// The story of an innings as a player reaches it from the score card: its
// replay plays in a scene of its own, four times as fast when asked, to the
// same balls and result, and leaves the player's records as they were; its
// share card is a picture written to the cache folder and handed to the
// share service.
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/RawPrefsFile.h"
#include "platform/TempFolder.h"
#include "support/ProgramRun.h"

namespace fc {
namespace {

const char* kScript = R"(choose teamSelectList 2
choose formatSelectList 1
type revisedTarget 40
click revisedTargetButton
click playT20Button
autoplay on
until-shown gameOverPanel 600
autoplay off
print finalScore
print wormSeries
click gameOverScorecardButton
click sbShareButton
frames 1
click sbReplayButton
frames 1
print replayPanel
print replayText
click replaySpeedButton
print replaySpeedButton
until-shown gameOverPanel 600
print finalScore
print wormSeries
click replayEndButton
frames 1
print replayPanel
print sbPanel
quit
)";

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// The width and height a PNG's header gives.
std::pair<int, int> PngSize(const std::string& png) {
  if (png.size() < 24 || png.compare(1, 3, "PNG") != 0) return {0, 0};
  auto big = [&](std::size_t at) {
    int v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(png[at + i]);
    return v;
  };
  return {big(16), big(20)};
}

TEST(InningsStory, TheScoreCardsReplayIsTheInningsAndItsShareCardAPicture) {
  std::string cards[2];
  for (std::string& card : cards) {
    test::TempFolder saves, cache;
    setenv("XDG_CACHE_HOME", cache.path().c_str(), 1);
    const std::string script = saves / "story.txt";
    std::ofstream(script) << kScript;
    const std::string log = saves / "device.log";
    auto r = test::RunFlipperCricket(
        {"--headless", "--seed", "7", "--data-dir", saves.path(), "--log", log, "--script", script});
    unsetenv("XDG_CACHE_HOME");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    const auto lines = test::Lines(r.out);
    ASSERT_EQ(lines.size(), 9u) << r.out;
    EXPECT_EQ(lines[2], "replayPanel=shown");
    EXPECT_EQ(lines[3], "replayText=Replay: Copper Foxes, T20, chasing 40");
    EXPECT_EQ(lines[4], "replaySpeedButton=shown");
    EXPECT_EQ(lines[5], lines[0]) << "the replay's result";
    EXPECT_EQ(lines[6], lines[1]) << "the replay's balls";
    EXPECT_EQ(lines[7], "replayPanel=hidden");
    EXPECT_EQ(lines[8], "sbPanel=shown") << "back on the game's own score card";

    // The replay counted nothing: one innings, one game in the career.
    test::RawPrefsFile file(saves / "prefs.sqlite3");
    ASSERT_TRUE(file.ok()) << file.error();
    EXPECT_EQ(file.Select("SELECT COUNT(*) FROM innings"), (std::vector<std::vector<std::string>>{{"1"}}));
    EXPECT_EQ(file.Select("SELECT value FROM prefs WHERE key = 'AchGames'"),
              (std::vector<std::vector<std::string>>{{"1"}}));

    const std::string path = cache / "flipper-cricket/scoreCard.png";
    card = FileBytes(path);
    EXPECT_EQ(PngSize(card), std::make_pair(800, 450));
    // The card's words name the team and its score (whatever the seed scored).
    EXPECT_NE(FileBytes(log).find("share: " + path + " | My innings | Howzzat! Copper Foxes "), std::string::npos)
        << FileBytes(log);
  }
  EXPECT_EQ(cards[0], cards[1]) << "the same innings gave another picture";
}

}  // namespace
}  // namespace fc
