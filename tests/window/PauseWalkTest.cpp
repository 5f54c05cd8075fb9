// A person pauses the real game in its window and something closes over
// the pause: a real Escape behind the rewarded video, a real click on its
// close button and on Resume. The pause holds until Resume, and Resume
// counts down before the ball moves.
#include <chrono>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/TempFolder.h"
#include "window/GameProcess.h"
#include "window/XTestInput.h"
#include "window/XvfbDisplay.h"

namespace fc {
namespace {

using Layout = test::GameProcess::Layout;

void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

std::string Text(const Layout& l, const std::string& id) { return l.Has(id) ? l.widgets.at(id).text : "(not drawn)"; }

TEST(PauseWalk, EscapeBehindTheVideoResumesNothingAndResumeCountsDownBeforeTheBall) {
  test::XvfbDisplay xvfb;
  std::string why;
  if (!xvfb.StartForWindows(&why)) GTEST_SKIP() << why;
  test::TempFolder folder;
  // The script only sets the match up and keeps the game open; the person
  // does the rest.
  const std::string script = folder.WriteFile(
      "match.txt", "choose teamSelectList 1\nchoose formatSelectList 1\nclick playT20Button\nseconds 150\n");
  test::XTestInput hand;
  ASSERT_TRUE(hand.Open(xvfb.display(), &why)) << why;
  test::GameProcess game;
  ASSERT_TRUE(game.Start({"--memory-store", "--seed", "5", "--width", "540", "--height", "960", "--script", script,
                          "--log", folder / "device.log"},
                         folder / "layout.txt", folder / "output.txt"));
  auto output = [&] {
    return test::TempFolder::ReadFile(folder / "output.txt") + test::TempFolder::ReadFile(folder / "device.log");
  };
  auto waitFor = [&](auto ready, const std::string& what, double seconds) {
    auto l = game.WaitFor(ready, seconds);
    if (!l) ADD_FAILURE() << what << "\n" << output();
    return l ? *l : Layout{};
  };

  const Layout match = waitFor([](const Layout& l) { return l.Has("adBannerGet") && l.Has("rewardAdButton"); },
                               "the match with its banner never came up", 30.0);
  hand.MoveTo(glm::vec2(match.window) + match.size * 0.5f);  // the keys go to the window under the pointer
  hand.Click(match.OnScreen("rewardAdButton"));
  waitFor([](const Layout& l) { return l.Has("adRewardedCountdown"); }, "the video never showed", 10.0);
  for (int i = 0; i < 3; ++i) {
    hand.Tap("Escape");
    Sleep(0.3);
  }
  const Layout done = waitFor([](const Layout& l) { return l.Has("adRewardedClose"); }, "no close button", 30.0);
  hand.Click(done.OnScreen("adRewardedClose"));
  const Layout paused = waitFor([](const Layout& l) { return l.Has("resumeButton") && !l.Has("adRewardedClose"); },
                                "the video did not close onto the paused match", 10.0);
  const std::string balls = Text(paused, "ballsRemainText");
  Sleep(2.0);
  Layout still = game.ReadLayout();
  EXPECT_EQ(Text(still, "pausedText"), "Paused");
  EXPECT_EQ(Text(still, "ballsRemainText"), balls) << "balls were bowled under \"Paused\"";

  hand.Click(still.OnScreen("resumeButton"));
  const Layout counting = waitFor(
      [](const Layout& l) {
        const std::string t = Text(l, "pausedText");
        return t == "3" || t == "2" || t == "1";
      },
      "Resume showed no count", 5.0);
  EXPECT_FALSE(counting.Has("resumeButton"));
  EXPECT_EQ(Text(counting, "ballsRemainText"), balls) << "the ball moved during the count";
  waitFor([](const Layout& l) { return l.Has("pauseButton") && !l.Has("pausedText"); }, "the count never ended", 5.0);
  waitFor([&](const Layout& l) { return Text(l, "ballsRemainText") != balls; }, "play never went on", 60.0);
  game.Stop();
}

}  // namespace
}  // namespace fc
