// A person opens the team-index screen of the real game in its window, with
// the sample feeds on a loopback server, and picks a match with the mouse:
// real pointer events where the game says it drew its widgets
// (--layout-out), and the picture read back from the X server. The chosen
// match's picture is drawn as a texture in the screen's picture area,
// keeping its shape.
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "FeedServer.h"
#include "platform/TempFolder.h"
#include "window/GameProcess.h"
#include "window/XTestInput.h"
#include "window/XvfbDisplay.h"

namespace fc {
namespace {

using Layout = test::GameProcess::Layout;

/// The share of a picture in the colours of match 3's picture (its
/// background and its two sides' bars, see data/feeds/make-pictures.py).
double MatchThreeShare(const test::Picture& pic) {
  const unsigned char colours[][3] = {{16, 28, 36}, {120, 90, 60}, {210, 80, 40}};
  long hits = 0;
  for (std::size_t i = 0; i + 2 < pic.rgb.size(); i += 3)
    for (const auto& c : colours)
      if (std::abs(pic.rgb[i] - c[0]) <= 3 && std::abs(pic.rgb[i + 1] - c[1]) <= 3 &&
          std::abs(pic.rgb[i + 2] - c[2]) <= 3) {
        ++hits;
        break;
      }
  return pic.rgb.empty() ? 0.0 : static_cast<double>(hits) / static_cast<double>(pic.rgb.size() / 3);
}

TEST(TeamIndexWindow, AMatchPickedWithTheMouseShowsItsPictureKeepingItsShape) {
  test::XvfbDisplay xvfb;
  std::string why;
  if (!xvfb.StartForWindows(&why)) GTEST_SKIP() << why;
  test::XTestInput hand;
  ASSERT_TRUE(hand.Open(xvfb.display(), &why)) << why;

  FeedServer feeds(FC_FEED_DOCUMENTS, FC_FEED_PICTURES);
  std::string error;
  ASSERT_TRUE(feeds.Start(0, &error)) << error;
  test::TempFolder folder;
  test::GameProcess game;
  ASSERT_TRUE(game.Start({"--memory-store", "--quit-after", "120", "--team-feed", feeds.teamFeed(), "--index-feed",
                          feeds.indexFeed(), "--log", folder / "device.log"},
                         folder / "layout.txt", folder / "output.txt"));
  auto output = [&] {
    return test::TempFolder::ReadFile(folder / "output.txt") + test::TempFolder::ReadFile(folder / "device.log");
  };

  auto menu = game.WaitFor([](const Layout& l) { return l.Has("teamIndexButton"); }, 60.0);
  ASSERT_TRUE(menu) << "the menu never came up\n" << output();
  hand.Click(menu->OnScreen("teamIndexButton"));
  // The default picture is drawn once the index and its picture are in.
  auto screen = game.WaitFor([](const Layout& l) { return l.Has("teamIndexList") && l.Has("teamIndex"); });
  ASSERT_TRUE(screen) << "the team-index screen never showed its picture\n" << output();

  // A slow frame can miss a click, as it could a person's: click again.
  std::optional<Layout> open;
  for (int i = 0; i < 5 && !open; ++i) {
    hand.Click(game.ReadLayout().OnScreen("teamIndexList"));
    open = game.WaitFor([](const Layout& l) { return !l.Option("teamIndexList", "Badgers v Foxes").empty(); }, 2.0);
  }
  ASSERT_TRUE(open) << "the match list did not open with its six matches\n" << output();
  hand.Click(open->OnScreen(open->Option("teamIndexList", "Badgers v Foxes")));

  auto chosen = game.WaitFor([](const Layout& l) {
    return l.Has("schedule") && l.widgets.at("schedule").text.rfind("Match 3: Badgers v Foxes", 0) == 0 &&
           l.Has("teamIndex");
  });
  ASSERT_TRUE(chosen) << "the schedule of match 3 never showed\n" << output();
  const auto& area = chosen->widgets.at("teamIndex");
  const glm::vec2 size = area.max - area.min;
  EXPECT_NEAR(size.x / size.y, 320.0 / 200.0, 0.03) << "the picture lost its shape";
  EXPECT_GT(size.x, chosen->size.x * 0.8f) << "the picture fills the screen's width";

  // Its own picture follows its own download.
  double share = 0.0;
  for (int i = 0; i < 100 && share < 0.75; ++i) {
    if (i > 0) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const glm::ivec2 at = chosen->window + glm::ivec2(area.min) + glm::ivec2(4);
    share = MatchThreeShare(hand.Grab(at, glm::ivec2(size) - glm::ivec2(8)));
  }
  EXPECT_GT(share, 0.75) << "match 3's picture is not what the picture area shows";
  EXPECT_EQ(game.Stop(), 0) << output();
}

}  // namespace
}  // namespace fc
