// A person meets the house ads in the real game's window: real pointer
// events where the game drew the banner and the rewarded video's controls.
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/TempFolder.h"
#include "window/GameProcess.h"
#include "window/Picture.h"
#include "window/XTestInput.h"
#include "window/XvfbDisplay.h"

namespace fc {
namespace {

using Layout = test::GameProcess::Layout;

/// The desktop's opener, as the game finds it on PATH: it notes its
/// arguments in OPENER.out, each followed by "|".
std::string FakeOpener(const test::TempFolder& folder) {
  const std::string opener = folder.WriteFile("xdg-open", "#!/bin/sh\nprintf '%s|' \"$@\" >> \"$0.out\"\n");
  chmod(opener.c_str(), 0755);
  const char* path = std::getenv("PATH");
  setenv("PATH", (folder.path() + ":" + (path ? path : "/usr/bin:/bin")).c_str(), 1);
  return opener;
}

TEST(AdsWalk, TheBannerOpensTheOtherGameAndTheRewardedVideoGrantsTheSix) {
  test::XvfbDisplay xvfb;
  std::string why;
  if (!xvfb.StartForWindows(&why)) GTEST_SKIP() << why;
  test::TempFolder folder;
  const std::string opener = FakeOpener(folder);
  const std::string script = folder.WriteFile(
      "match.txt",
      "choose teamSelectList 1\nchoose formatSelectList 1\nclick playT20Button\nuntil-shown adRewardedClose 90\n"
      "seconds 4\n");
  test::XTestInput hand;
  ASSERT_TRUE(hand.Open(xvfb.display(), &why)) << why;
  test::GameProcess game;
  // A seed whose innings scores nothing before the reward video (each innings draws its own seed from it).
  ASSERT_TRUE(game.Start({"--memory-store", "--seed", "3", "--width", "360", "--height", "640", "--script", script,
                          "--log", folder / "device.log"},
                         folder / "layout.txt", folder / "output.txt"));
  auto output = [&] {
    return test::TempFolder::ReadFile(folder / "output.txt") + test::TempFolder::ReadFile(folder / "device.log");
  };
  auto drawn = [&](const std::string& id, double seconds) {
    auto l = game.WaitFor([&](const Layout& l) { return l.Has(id); }, seconds);
    if (!l) ADD_FAILURE() << id << " was never drawn\n" << output();
    return l ? *l : Layout{};
  };

  const Layout banner = drawn("adBannerGet", 30.0);
  ASSERT_TRUE(banner.Has("rewardAdButton"));
  EXPECT_GE(banner.widgets.at("adBannerGet").min.y, banner.widgets.at("rewardAdButton").max.y)
      << "the banner lies below the match's controls";
  hand.Click(banner.OnScreen("adBannerGet"));
  for (int i = 0; i < 100 && test::TempFolder::ReadFile(opener + ".out").empty(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(test::TempFolder::ReadFile(opener + ".out"),
            "https://store.example.org/store/apps/details?id=org.example.quorbit|")
      << "one argument: the other game's store page";

  hand.Click(banner.OnScreen("rewardAdButton"));
  const Layout video = drawn("adRewardedCountdown", 10.0);
  EXPECT_FALSE(video.Has("adRewardedClose")) << "no close button before the reward";
  const Layout done = drawn("adRewardedClose", 30.0);
  hand.Click(done.OnScreen("adRewardedClose"));
  for (int i = 0; i < 200 && game.running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(game.Stop(), 0) << output();
  const std::string log = test::TempFolder::ReadFile(folder / "device.log");
  EXPECT_NE(log.find("Ad watched - +6 Runs"), std::string::npos) << log;
  EXPECT_NE(log.find("[HouseAds] Reward video ad has been closed."), std::string::npos) << log;
  const Layout after = game.ReadLayout();
  ASSERT_TRUE(after.Has("scoreText"));
  EXPECT_EQ(after.widgets.at("scoreText").text.rfind("Total: 6", 0), 0u) << after.widgets.at("scoreText").text;
  EXPECT_TRUE(after.Has("resumeButton")) << "the game waits for the player after the six";
}

// Share on the game-over screen: the picture written is the window as the X
// server shows it, and the desktop opens it with one argument. The button
// is pressed by the script (the widget model's click); what is checked here
// is the real picture of the window.
TEST(AdsWalk, ShareWritesThePictureOfTheWindowAndOpensIt) {
  test::XvfbDisplay xvfb;
  std::string why;
  if (!xvfb.StartForWindows(&why)) GTEST_SKIP() << why;
  test::TempFolder folder;
  const std::string opener = FakeOpener(folder);
  setenv("XDG_CACHE_HOME", (folder / "cache").c_str(), 1);
  // A target of one run: the first run the autoplayed bats score ends the
  // innings on the game-over screen, which then waits for the person.
  const std::string script = folder.WriteFile(
      "match.txt",
      "choose teamSelectList 1\nchoose formatSelectList 1\ntype revisedTarget 1\nclick revisedTargetButton\n"
      "click playT20Button\nautoplay on\nuntil-shown shareButton 170\nautoplay off\nseconds 2\n"
      "click shareButton\nseconds 30\n");
  test::XTestInput hand;
  ASSERT_TRUE(hand.Open(xvfb.display(), &why)) << why;
  test::GameProcess game;
  ASSERT_TRUE(game.Start({"--memory-store", "--seed", "5", "--width", "360", "--height", "640", "--ads", "off",
                          "--script", script, "--log", folder / "device.log"},
                         folder / "layout.txt", folder / "output.txt"));
  const std::string shared = folder / "cache/flipper-cricket/sharedImage.png";
  for (int i = 0; i < 3600 && test::TempFolder::ReadFile(opener + ".out").empty(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  const std::string opened = test::TempFolder::ReadFile(opener + ".out");
  ASSERT_FALSE(opened.empty()) << "the share never reached the desktop\n"
                               << test::TempFolder::ReadFile(folder / "output.txt")
                               << test::TempFolder::ReadFile(folder / "device.log");
  EXPECT_EQ(opened, shared + "|") << "the picture, as one argument";
  const Layout over = game.ReadLayout();
  ASSERT_TRUE(over.Has("shareButton"));
  const test::Picture seen = hand.Grab(over.window, glm::ivec2(over.size));
  const test::Picture picture = test::Picture::Load(shared);
  EXPECT_EQ(picture.width, seen.width);
  EXPECT_EQ(picture.height, seen.height);
  // The same screen: the game-over panel alike to the pixel, the whole
  // nearly (the table behind it is drawn anew each frame).
  EXPECT_LT(picture.ShareDifferentFrom(seen, 0.28f, 0.75f), 0.01);
  EXPECT_LT(picture.ShareDifferentFrom(seen), 0.05);
  EXPECT_GT(picture.Colours(0.0f, 1.0f), 20u) << "a drawn screen, not a blank one";
  game.Stop();
}

}  // namespace
}  // namespace fc
