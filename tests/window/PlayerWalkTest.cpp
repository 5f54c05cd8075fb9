// A person plays the real game in its window: a private X server, real
// pointer and key events where the game says it drew its widgets
// (--layout-out), and the picture read back from the server. One walk
// with the mouse, one with the keyboard only.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/TempFolder.h"
#include "window/GameProcess.h"
#include "window/XTestInput.h"
#include "window/XvfbDisplay.h"

namespace fc {
namespace {

using test::GameProcess;
using Layout = GameProcess::Layout;

void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

/// Where a bat is in a picture of the table: the middle height of its
/// wood-coloured pixels in the lower left (or right) of the table (-1: none
/// seen).
double BatHeight(const test::Picture& pic, bool left) {
  double sum = 0.0;
  long count = 0;
  for (int y = pic.height / 2; y < pic.height; ++y)
    for (int x = left ? 0 : pic.width / 2; x < (left ? pic.width / 2 : pic.width); ++x) {
      const unsigned char* p = &pic.rgb[(static_cast<std::size_t>(y) * pic.width + x) * 3];
      if (p[0] > 200 && p[1] > 165 && p[2] > 80 && p[2] < 160 && p[0] - p[2] > 80) {
        sum += y;
        ++count;
      }
    }
  return count > 40 ? sum / static_cast<double>(count) : -1.0;
}
double LeftBatHeight(const test::Picture& pic) { return BatHeight(pic, true); }

/// The picture's mean colour, said when no bat is found in it.
std::string MeanColour(const test::Picture& pic) {
  double sum[3] = {0.0, 0.0, 0.0};
  for (std::size_t i = 0; i < pic.rgb.size(); ++i) sum[i % 3] += pic.rgb[i];
  const double n = std::max<double>(1.0, static_cast<double>(pic.rgb.size() / 3));
  return std::to_string(static_cast<int>(sum[0] / n)) + "," + std::to_string(static_cast<int>(sum[1] / n)) + "," +
         std::to_string(static_cast<int>(sum[2] / n)) + " over " + std::to_string(pic.width) + "x" +
         std::to_string(pic.height);
}

class PlayerWalk : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    xvfb_ = std::make_unique<test::XvfbDisplay>();
    if (!xvfb_->StartForWindows(&why_)) return;
  }
  static void TearDownTestSuite() { xvfb_.reset(); }

  void SetUp() override {
    if (xvfb_->display().empty()) GTEST_SKIP() << "no X server: " << why_;
    std::string why;
    ASSERT_TRUE(hand_.Open(xvfb_->display(), &why)) << why;
    ASSERT_TRUE(game_.Start({"--memory-store", "--seed", "11", "--quit-after", "240", "--log", folder_ / "device.log"},
                            folder_ / "layout.txt", folder_ / "output.txt"));
    auto menu = game_.WaitFor([](const Layout& l) { return l.Has("teamSelectList"); }, 60.0);
    ASSERT_TRUE(menu) << "the menu never came up\n" << Output();
    // The pointer rests on the window, so its keys go there.
    hand_.MoveTo(glm::vec2(menu->window) + glm::vec2(menu->size.x * 0.5f, menu->size.y - 4.0f));
  }

  void TearDown() override {
    if (xvfb_->display().empty()) return;
    EXPECT_EQ(game_.Stop(), 0) << Output();
  }

  std::string Output() const {
    return test::TempFolder::ReadFile(folder_ / "output.txt") + test::TempFolder::ReadFile(folder_ / "device.log");
  }

  /// The layout once `id` is drawn.
  Layout Drawn(const std::string& id, double seconds = 20.0) {
    auto l = game_.WaitFor([&](const Layout& l) { return l.Has(id); }, seconds);
    if (!l) ADD_FAILURE() << id << " was never drawn\n" << Output();
    return l ? *l : Layout{};
  }

  /// Picks the option showing `text` from an open list, with the mouse.
  void ClickOption(const std::string& list, const std::string& text) {
    auto open = game_.WaitFor([&](const Layout& l) { return !l.Option(list, text).empty(); });
    ASSERT_TRUE(open) << list << " did not open with " << text << "\n" << Output();
    hand_.Click(open->OnScreen(open->Option(list, text)));
  }

  /// Presses `key` until the focus is on `id` (or the option showing `text`).
  void FocusWith(const std::string& key, const std::string& id, const std::string& text = "") {
    for (int i = 0; i < 40; ++i) {
      Sleep(0.1);
      const Layout l = game_.ReadLayout();
      const std::string want = text.empty() ? id : l.Option(id, text);
      if (!want.empty() && l.focus == want) return;
      hand_.Tap(key);
    }
    FAIL() << key << " never brought the focus to " << id << " " << text << "; it is on '" << game_.ReadLayout().focus
           << "'";
  }

  /// Taps `key` until the layout shows `done` (a slow frame can miss a tap,
  /// as it could a person's).
  template <class Done>
  void TapUntil(const std::string& key, Done done, const std::string& what) {
    for (int i = 0; i < 6; ++i) {
      hand_.Tap(key);
      if (game_.WaitFor(done, 2.0)) return;
    }
    FAIL() << key << " never " << what << "\n" << Output();
  }

  test::Picture Table(const Layout& l) const {
    return hand_.Grab(l.window + glm::ivec2(l.table.min), glm::ivec2(l.table.max - l.table.min));
  }

  /// A picture of the table once both bats are seen in it: on a loaded
  /// machine the first frames of a match can come late, as they could on a
  /// person's old phone.
  test::Picture TableWithBats(const Layout& match) {
    test::Picture pic;
    for (int i = 0; i < 75; ++i) {
      pic = Table(match);
      if (BatHeight(pic, true) > 0.0 && BatHeight(pic, false) > 0.0) return pic;
      Sleep(0.2);
    }
    std::string shown;
    for (const auto& [id, rect] : game_.ReadLayout().widgets) shown += " " + id;
    ADD_FAILURE() << "no bats in the picture of the table (mean colour " << MeanColour(pic) << "); the screen shows"
                  << shown << "\n"
                  << Output();
    return pic;
  }

  /// In the match: holding the mouse button on the left (right) half of the
  /// table, away from every widget, raises that side's bat and not the other.
  void MouseBats() {
    const Layout match = Drawn("pauseButton", 30.0);
    Sleep(0.5);
    for (bool left : {true, false}) {
      SCOPED_TRACE(left ? "left half" : "right half");
      const test::Picture before = TableWithBats(match);
      const double rest = BatHeight(before, left), other = BatHeight(before, !left);
      ASSERT_GT(rest, 0.0) << "no bat in the picture";
      const glm::vec2 size = match.table.max - match.table.min;
      hand_.MoveTo(glm::vec2(match.window) + match.table.min +
                   glm::vec2(size.x * (left ? 0.25f : 0.75f), size.y * 0.3f));
      hand_.Button(1, true);
      Sleep(0.4);
      const test::Picture held = Table(match);
      hand_.Button(1, false);
      EXPECT_LT(BatHeight(held, left), rest - 3.0) << "the bat under the pointer did not rise";
      EXPECT_NEAR(BatHeight(held, !left), other, 1.5) << "the other bat moved";
      Sleep(0.6);  // back down before the other side
    }
  }

  /// In the match: holding Left Shift raises the left bat in the picture,
  /// and Escape stops the game with "Paused" on the screen.
  void BatAndPause() {
    const Layout match = Drawn("pauseButton", 30.0);
    Sleep(0.5);
    const double rest = LeftBatHeight(TableWithBats(match));
    ASSERT_GT(rest, 0.0) << "no left bat in the picture";
    hand_.Key("Shift_L", true);
    Sleep(0.4);
    const double swung = LeftBatHeight(Table(match));
    hand_.Key("Shift_L", false);
    EXPECT_LT(swung, rest - 3.0) << "the left bat did not rise (rows " << rest << " -> " << swung << ")";

    hand_.Tap("Escape");
    auto paused = game_.WaitFor([](const Layout& l) { return l.Has("pausedText") && l.Has("resumeButton"); });
    ASSERT_TRUE(paused) << "Escape did not pause the game\n" << Output();
    EXPECT_EQ(paused->widgets.at("pausedText").text, "Paused");
    Sleep(0.3);
    const auto before = Table(*paused);
    Sleep(0.5);
    EXPECT_LT(Table(*paused).ShareDifferentFrom(before), 0.002) << "the table still moves while paused";
  }

  static std::unique_ptr<test::XvfbDisplay> xvfb_;
  static std::string why_;
  test::TempFolder folder_;
  test::XTestInput hand_;
  GameProcess game_;
};

std::unique_ptr<test::XvfbDisplay> PlayerWalk::xvfb_;
std::string PlayerWalk::why_;

TEST_F(PlayerWalk, WithTheMouseFromTheMenuToAPausedMatch) {
  Layout menu = Drawn("teamSelectList");
  hand_.Click(menu.OnScreen("teamSelectList"));
  ASSERT_NO_FATAL_FAILURE(ClickOption("teamSelectList", "Copper Foxes"));
  auto picked = game_.WaitFor([](const Layout& l) {
    return l.Has("teamSelectList") && l.widgets.at("teamSelectList").text == "Copper Foxes" &&
           !l.Has("teamSelectList#0");
  });
  ASSERT_TRUE(picked) << "the team list did not take the pick\n" << Output();

  hand_.Click(picked->OnScreen("formatSelectList"));
  ASSERT_NO_FATAL_FAILURE(ClickOption("formatSelectList", "T20"));
  const Layout ready = Drawn("playT20Button");
  hand_.Click(ready.OnScreen("playT20Button"));
  ASSERT_NO_FATAL_FAILURE(MouseBats());
  ASSERT_NO_FATAL_FAILURE(BatAndPause());
}

TEST_F(PlayerWalk, WithTheKeyboardOnlyFromTheMenuToAPausedMatch) {
  auto opened = [](const std::string& list) { return [list](const Layout& l) { return l.Has(list + "#1"); }; };
  ASSERT_NO_FATAL_FAILURE(FocusWith("Tab", "teamSelectList"));
  ASSERT_NO_FATAL_FAILURE(TapUntil("Return", opened("teamSelectList"), "opened the team list"));
  ASSERT_NO_FATAL_FAILURE(FocusWith("Down", "teamSelectList", "Copper Foxes"));
  ASSERT_NO_FATAL_FAILURE((TapUntil(
      "Return",
      [](const Layout& l) {
        return l.Has("teamSelectList") && l.widgets.at("teamSelectList").text == "Copper Foxes" &&
               !l.Has("teamSelectList#1");
      },
      "picked the team")));

  ASSERT_NO_FATAL_FAILURE(FocusWith("Tab", "formatSelectList"));
  ASSERT_NO_FATAL_FAILURE(TapUntil("Return", opened("formatSelectList"), "opened the format list"));
  ASSERT_NO_FATAL_FAILURE(FocusWith("Down", "formatSelectList", "T20"));
  TapUntil(
      "Return", [](const Layout& l) { return l.Has("playT20Button"); }, "picked T20");
  ASSERT_NO_FATAL_FAILURE(FocusWith("Tab", "playT20Button"));
  TapUntil(
      "Return", [](const Layout& l) { return l.Has("pauseButton"); }, "started the match");
  ASSERT_NO_FATAL_FAILURE(BatAndPause());
}

}  // namespace
}  // namespace fc
