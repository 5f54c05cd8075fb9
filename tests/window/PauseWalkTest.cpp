// A person pauses the real game in its window and something closes over
// the pause: a real Escape behind the rewarded video, a real click on its
// close button and on Resume. The pause holds until Resume, and Resume
// counts down before the ball moves. Escape behind the break after a
// result starts nothing, and going to another program pauses the match.
#include <chrono>
#include <cstdio>
#include <sstream>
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

double UnixNow() { return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count(); }

/// The physics steps the game took between two moments (Unix seconds), as
/// its frame log (`--frame-log`, read once the game has ended) tells them.
unsigned long long StepsBetween(const std::string& frameLog, double from, double to, std::string* where = nullptr) {
  std::istringstream in(frameLog);
  std::string line;
  double start = 0.0;
  unsigned long long steps = 0;
  while (std::getline(in, line)) {
    if (std::sscanf(line.c_str(), "# started at %lf", &start) == 1) continue;
    double at = 0.0, frameMs = 0.0, cpuMs = 0.0, physicsMs = 0.0;
    unsigned long long n = 0;
    if (line.empty() || line[0] == '#' ||
        std::sscanf(line.c_str(), "%lf %lf %lf %lf %llu", &at, &frameMs, &cpuMs, &physicsMs, &n) != 5)
      continue;
    if (start + at >= from && start + at <= to) {
      steps += n;
      if (n && where) *where += std::to_string(start + at - from) + "s: " + std::to_string(n) + " steps\n";
    }
  }
  return steps;
}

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

// The break shows only after a result; Escape pressed while it shows
// closes nothing and starts nothing: the game-over screen waits under it
// and the table stands still, before the close and after it.
TEST(PauseWalk, EscapeWhileTheBreakShowsResumesNothing) {
  test::XvfbDisplay xvfb;
  std::string why;
  if (!xvfb.StartForWindows(&why)) GTEST_SKIP() << why;
  test::TempFolder folder;
  // A target of one run: the first run the autoplayed bats score ends the
  // innings; no gap between breaks, so this first result has one.
  const std::string script = folder.WriteFile(
      "match.txt",
      "choose teamSelectList 1\nchoose formatSelectList 1\ntype revisedTarget 1\nclick revisedTargetButton\n"
      "click playT20Button\nautoplay on\nuntil-shown gameOverPanel 170\nautoplay off\nseconds 150\n");
  test::XTestInput hand;
  ASSERT_TRUE(hand.Open(xvfb.display(), &why)) << why;
  test::GameProcess game;
  ASSERT_TRUE(game.Start({"--memory-store", "--seed", "5", "--width", "360", "--height", "640", "--ad-gap", "0",
                          "--script", script, "--log", folder / "device.log", "--frame-log", folder / "frames.txt"},
                         folder / "layout.txt", folder / "output.txt"));
  auto output = [&] {
    return test::TempFolder::ReadFile(folder / "output.txt") + test::TempFolder::ReadFile(folder / "device.log");
  };
  auto waitFor = [&](auto ready, const std::string& what, double seconds) {
    auto l = game.WaitFor(ready, seconds);
    if (!l) ADD_FAILURE() << what << "\n" << output();
    return l ? *l : Layout{};
  };

  const Layout ad = waitFor([](const Layout& l) { return l.Has("adInterstitialTitle"); }, "no break after the result",
                            180.0);
  ASSERT_TRUE(ad.Has("adInterstitialTitle"));
  // The break comes up in the frame of the result, whose steps played the
  // last ball: the count starts after it.
  Sleep(0.5);
  const double from = UnixNow();
  hand.MoveTo(glm::vec2(ad.window) + ad.size * 0.5f);  // the keys go to the window under the pointer
  for (int i = 0; i < 3; ++i) {
    hand.Tap("Escape");
    Sleep(0.3);
  }
  EXPECT_TRUE(game.ReadLayout().Has("adInterstitialTitle")) << "Escape closed the break";
  const Layout closing = waitFor([](const Layout& l) { return l.Has("adInterstitialClose"); },
                                 "the break has no close button", 30.0);
  hand.Tap("Escape");
  Sleep(0.3);
  hand.Click(closing.OnScreen("adInterstitialClose"));
  const Layout after = waitFor(
      [](const Layout& l) { return !l.Has("adInterstitialTitle") && l.Has("playAgainButton"); },
      "the break did not close onto the game-over screen", 10.0);
  Sleep(2.0);
  const Layout still = game.ReadLayout();
  const double to = UnixNow();
  for (const char* id : {"pausedText", "pauseButton", "resumeButton"})
    EXPECT_FALSE(still.Has(id)) << id << ": the ended innings was offered back";
  EXPECT_EQ(Text(still, "finalScore"), Text(after, "finalScore"));
  EXPECT_TRUE(still.Has("playAgainButton"));
  game.Stop();
  std::string where;
  EXPECT_EQ(StepsBetween(test::TempFolder::ReadFile(folder / "frames.txt"), from, to, &where), 0u)
      << "the table moved behind the break or after it\n"
      << where << output();
}

// Going to another program (the window loses the keyboard focus) pauses a
// running match; coming back leaves it paused until Resume.
TEST(PauseWalk, LosingTheFocusPausesTheMatchUntilResume) {
  test::XvfbDisplay xvfb;
  std::string why;
  if (!xvfb.StartForWindows(&why)) GTEST_SKIP() << why;
  test::TempFolder folder;
  const std::string script = folder.WriteFile(
      "match.txt", "choose teamSelectList 1\nchoose formatSelectList 1\nclick playT20Button\nseconds 150\n");
  test::XTestInput hand;
  ASSERT_TRUE(hand.Open(xvfb.display(), &why)) << why;
  test::GameProcess game;
  ASSERT_TRUE(game.Start({"--memory-store", "--seed", "5", "--width", "540", "--height", "960", "--script", script,
                          "--log", folder / "device.log", "--frame-log", folder / "frames.txt"},
                         folder / "layout.txt", folder / "output.txt"));
  auto output = [&] {
    return test::TempFolder::ReadFile(folder / "output.txt") + test::TempFolder::ReadFile(folder / "device.log");
  };
  auto waitFor = [&](auto ready, const std::string& what, double seconds) {
    auto l = game.WaitFor(ready, seconds);
    if (!l) ADD_FAILURE() << what << "\n" << output();
    return l ? *l : Layout{};
  };

  const Layout match = waitFor([](const Layout& l) { return l.Has("pauseButton"); }, "the match never came up", 30.0);
  const glm::vec2 middle = glm::vec2(match.window) + match.size * 0.5f;
  hand.MoveTo(middle);
  hand.FocusWindowAt(middle);
  Sleep(0.5);  // the window takes the focus in
  ASSERT_TRUE(game.ReadLayout().Has("pauseButton")) << "taking the focus in paused the match";
  hand.FocusNothing();
  const Layout paused = waitFor([](const Layout& l) { return l.Has("resumeButton"); },
                                "losing the focus did not pause the match", 10.0);
  EXPECT_EQ(Text(paused, "pausedText"), "Paused");
  const double from = UnixNow();
  Sleep(1.0);
  hand.FocusWindowAt(middle);
  Sleep(1.5);
  const Layout back = game.ReadLayout();
  const double to = UnixNow();
  EXPECT_EQ(Text(back, "pausedText"), "Paused") << "coming back resumed the match by itself";
  EXPECT_EQ(Text(back, "ballsRemainText"), Text(paused, "ballsRemainText"));
  ASSERT_TRUE(back.Has("resumeButton"));
  hand.Click(back.OnScreen("resumeButton"));
  waitFor([](const Layout& l) { return l.Has("pauseButton") && !l.Has("pausedText"); }, "Resume did not play on", 10.0);
  game.Stop();
  EXPECT_EQ(StepsBetween(test::TempFolder::ReadFile(folder / "frames.txt"), from, to), 0u)
      << "the table moved while the window was away or paused";
}

}  // namespace
}  // namespace fc
