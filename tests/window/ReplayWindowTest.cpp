// An innings played again in the real window, worked as a person does with
// real X clicks where the buttons were drawn: Replay on the score card shows
// the replay's strip, its pace button goes to 4x, the replay reaches the
// innings's own result, End replay brings the game's score card back, and
// the store still holds the one innings that was played.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/RawPrefsFile.h"
#include "platform/TempFolder.h"
#include "support/ProgramRun.h"
#include "window/GameProcess.h"
#include "window/XTestInput.h"
#include "window/XvfbDisplay.h"

namespace fc {
namespace {

using Layout = test::GameProcess::Layout;

// A small target so the innings ends soon, whoever wins it (an all-out
// innings of every ball has the time too); the script then
// opens the score card and waits there while the test works the window.
const char* kScript = R"(choose teamSelectList 2
choose formatSelectList 1
type revisedTarget 12
click revisedTargetButton
click playT20Button
autoplay on
until-shown gameOverPanel 900
autoplay off
print finalScore
click gameOverScorecardButton
until-shown sbReplayButton 10
print sbReplayButton
seconds 600
)";

/// The text the script printed for `id`, or "" before it did.
std::string Printed(const std::string& out, const std::string& id) {
  for (const std::string& line : test::Lines(out))
    if (line.rfind(id + "=", 0) == 0) return line.substr(id.size() + 1);
  return {};
}

std::string Text(const Layout& l, const std::string& id) { return l.Has(id) ? l.widgets.at(id).text : ""; }

TEST(ReplayWindow, TheScoreCardsReplayPlaysAtFourTimesToTheInningsResultAndEndsOnTheScoreCard) {
  test::XvfbDisplay xvfb;
  std::string why;
  if (!xvfb.StartForWindows(&why)) GTEST_SKIP() << why;
  test::XTestInput hand;
  ASSERT_TRUE(hand.Open(xvfb.display(), &why)) << why;
  test::TempFolder folder;
  const std::string script = folder.WriteFile("innings.txt", kScript);
  test::GameProcess game;
  ASSERT_TRUE(game.Start({"--data-dir", folder.path(), "--seed", "7", "--width", "360", "--height", "640", "--script",
                          script, "--log", folder / "device.log"},
                         folder / "layout.txt", folder / "output.txt"));
  auto out = [&] { return test::TempFolder::ReadFile(folder / "output.txt"); };
  auto output = [&] {
    return out() + test::TempFolder::ReadFile(folder / "device.log") +
           test::TempFolder::ReadFile(folder / "layout.txt");
  };
  auto clickUntil = [&](const std::string& id, auto ready) { return game.ClickUntil(hand, id, ready, 30.0); };

  // The innings played, its score card up: what the game itself showed.
  auto card = game.WaitFor(
      [&](const Layout& l) { return l.Has("sbReplayButton") && !Printed(out(), "sbReplayButton").empty(); }, 120.0);
  ASSERT_TRUE(card) << "the score card never came up after the innings\n" << output();
  const std::string result = Printed(out(), "finalScore");
  ASSERT_FALSE(result.empty()) << output();

  // The score card is longer than a phone's screen: the wheel brings its
  // buttons up, a notch at a time, as a person scrolls to them.
  auto inView = [](const Layout& l, const std::string& id) {
    return l.Has(id) && l.widgets.at(id).min.y >= 0.0f && l.widgets.at(id).max.y <= l.size.y;
  };
  hand.MoveTo(glm::vec2(card->window) + card->size * 0.5f);
  std::optional<Layout> scrolled;
  for (int i = 0; i < 40 && !scrolled; ++i) {
    hand.Button(5, true);
    hand.Button(5, false);
    // To the card's end: its last row clear of the mark that says there is more.
    scrolled = game.WaitFor([&](const Layout& l) { return inView(l, "sbReplayButton") && !l.Has("sbPanel#more"); },
                            1.0);
  }
  ASSERT_TRUE(scrolled) << "the wheel never brought the score card's Replay up\n" << output();

  auto strip = clickUntil("sbReplayButton", [](const Layout& l) { return l.Has("replaySpeedButton"); });
  ASSERT_TRUE(strip) << "Replay showed no replay strip\n" << output();
  EXPECT_EQ(Text(*strip, "replayText"), "Replay: Copper Foxes, T20, chasing 12");
  EXPECT_EQ(Text(*strip, "replaySpeedButton"), "Pace 1x");
  EXPECT_FALSE(strip->Has("sbReplayButton")) << "the game's score card stayed up behind the replay";

  auto fast = clickUntil("replaySpeedButton",
                         [](const Layout& l) { return Text(l, "replaySpeedButton") == "Pace 4x"; });
  ASSERT_TRUE(fast) << "the pace button never went to 4x\n" << output();

  // The replay plays the recorded inputs to the innings's own end.
  auto end = game.WaitFor([](const Layout& l) { return l.Has("replayEndButton") && !Text(l, "finalScore").empty(); },
                          120.0);
  ASSERT_TRUE(end) << "the replay never reached its result\n" << output();
  EXPECT_EQ(Text(*end, "finalScore"), result) << "the replay ended otherwise than the innings";
  EXPECT_EQ(Text(*end, "replaySpeedButton"), "Pace 4x");

  auto back = clickUntil("replayEndButton", [](const Layout& l) {
    return l.Has("sbReplayButton") && !l.Has("replayPanel") && !l.Has("replayEndButton");
  });
  ASSERT_TRUE(back) << "End replay did not bring the game's score card back\n" << output();
  // Closed as from the window's button, in the middle of the script's wait.
  EXPECT_EQ(game.Stop(), 0) << "the window's close did not end the script\n" << output();

  // The replay counted nothing: the store holds the one innings played.
  test::RawPrefsFile file(folder / "prefs.sqlite3");
  ASSERT_TRUE(file.ok()) << file.error();
  const auto kept = file.Select("SELECT score, wickets, balls FROM innings");
  ASSERT_EQ(kept.size(), 1u) << "the store holds another count of innings";
  EXPECT_EQ("Total " + kept[0][0] + " for " + kept[0][1] + " in " + kept[0][2] + " balls", result)
      << "the innings kept is not the one the score card showed";
  EXPECT_EQ(file.Select("SELECT value FROM prefs WHERE key = 'AchGames'"),
            (std::vector<std::vector<std::string>>{{"1"}}));
}

}  // namespace
}  // namespace fc
