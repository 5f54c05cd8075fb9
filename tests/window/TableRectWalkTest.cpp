// The table stays put through a whole innings: the part of the window it
// is drawn in is read from the layout report many times a second, from the
// first ball to the result, with a team of the longest names while wickets
// fall and scores grow, in a phone's window, a tall one and a desktop's. It
// never changes, and on the phones it is most of the window.
#include <array>
#include <chrono>
#include <set>
#include <string>
#include <thread>
#include <tuple>

#include <gtest/gtest.h>

#include "platform/TempFolder.h"
#include "window/GameProcess.h"
#include "window/XvfbDisplay.h"

namespace fc {
namespace {

using Layout = test::GameProcess::Layout;

/// Renames team 1 and its eleven with names of the longest the editor
/// takes (20 characters), then chases a target with the autoplay player
/// letting half the balls go, so that wickets fall whatever the machine's
/// pace (the on-time player can chase 90 without losing one).
std::string LongNamesInnings() {
  std::string s =
      "choose teamSelectList 1\nclick createTeamButton\nframes 1\ntype inputEditTeam WWWWWWWWWWWWWWWWWWWW\n";
  for (int n = 1; n <= 11; ++n)
    // The number leads: the boxes cut a long name at its end, and the
    // batsmen must still be told apart there.
    s += "type inputBat" + std::to_string(n) + " " + (n < 10 ? "0" : "") + std::to_string(n) + "WWWWWWWWWWWWWWWWWW\n";
  s += "click saveTeamButton\nclick teamsBackButton\nchoose teamSelectList 1\nchoose formatSelectList 1\n"
       "type revisedTarget 90\nclick revisedTargetButton\nclick playT20Button\nautoplay on\n"
       "until-shown gameOverPanel 600\nseconds 1\nquit\n";
  return s;
}

struct Size {
  int width, height;
  float leastHeight, leastWidth;  // of the window, for the table
};

struct Watch {
  Size size;
  test::TempFolder folder;
  test::GameProcess game;
  std::set<std::tuple<float, float, float, float>> tables;
  std::set<std::string> batsmen;  // who came in, as the boxes said
};

TEST(TableRectWalk, TheTablesPartOfTheWindowHoldsThroughAnInningsOfLongNames) {
  test::XvfbDisplay xvfb;
  std::string why;
  if (!xvfb.StartForWindows(&why)) GTEST_SKIP() << why;
  const std::array<Size, 3> sizes = {{{540, 960, 0.55f, 0.85f}, {1280, 720, 0.0f, 0.0f}, {360, 640, 0.55f, 0.85f}}};
  // One window at a time: a window that opens under the pointer takes the
  // focus from the one before, and a match that loses the focus pauses.
  for (const Size& size : sizes) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    Watch w;
    w.size = size;
    const std::string script = w.folder.WriteFile("innings.txt", LongNamesInnings());
    ASSERT_TRUE(w.game.Start({"--memory-store", "--seed", "11", "--autoplay", "--strategy", "watch:skip=0.5", "--width",
                              std::to_string(size.width), "--height", std::to_string(size.height), "--script", script},
                             w.folder / "layout.txt", w.folder / "output.txt"));
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
      const Layout l = w.game.ReadLayout();
      if (l.Has("gameOverPanel") || !w.game.running()) break;
      if (l.Has("scoreText") && l.Has("leftBatName")) {  // in the match
        w.tables.insert({l.table.min.x, l.table.min.y, l.table.max.x, l.table.max.y});
        for (const char* side : {"leftBat", "rightBat"}) {
          const std::string s = side;
          w.batsmen.insert(l.widgets.at(s + "Name").text);
          // The name is cut short in its box: it never reaches the runs.
          EXPECT_LE(l.widgets.at(s + "Name").max.x, l.widgets.at(s + "Runs").min.x + 0.5f) << side;
        }
      }
      if (std::chrono::steady_clock::now() - start > std::chrono::seconds(300)) {
        ADD_FAILURE() << "the innings never ended";
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(40));
    }
    w.game.Stop();
    const std::string output = test::TempFolder::ReadFile(w.folder / "output.txt");
    ASSERT_FALSE(w.tables.empty()) << output;
    EXPECT_GE(w.batsmen.size(), 3u) << "no wicket fell: the boxes never changed\n" << output;
    EXPECT_EQ(w.tables.size(), 1u) << "the table moved during the innings";
    const auto& [x0, y0, x1, y1] = *w.tables.begin();
    EXPECT_GE(y1 - y0, size.leastHeight * static_cast<float>(size.height));
    EXPECT_GE(x1 - x0, size.leastWidth * static_cast<float>(size.width));
  }
}

}  // namespace
}  // namespace fc
