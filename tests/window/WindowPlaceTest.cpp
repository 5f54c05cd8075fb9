// Desktop habits in the real window: F11 and Alt+Enter switch full screen
// with real X key events, and the next run opens the window as the last
// one left it (size, place, full screen).
#include <string>

#include <gtest/gtest.h>

#include "platform/TempFolder.h"
#include "window/GameProcess.h"
#include "window/XTestInput.h"
#include "window/XvfbDisplay.h"

namespace fc {
namespace {

using Layout = test::GameProcess::Layout;

class WindowPlace : public testing::Test {
 protected:
  void SetUp() override {
    if (!xvfb_.StartForWindows(&why_)) GTEST_SKIP() << why_;
    ASSERT_TRUE(hand_.Open(xvfb_.display(), &why_)) << why_;
  }
  /// Starts a run on the test's store; the layout once the menu is drawn.
  Layout Run(test::GameProcess& game, std::vector<std::string> args) {
    args.insert(args.end(), {"--data-dir", folder_ / "data", "--log", folder_ / "device.log"});
    EXPECT_TRUE(game.Start(args, folder_ / "layout.txt", folder_ / "output.txt"));
    auto menu = game.WaitFor([](const Layout& l) { return l.Has("teamSelectList"); }, 60.0);
    EXPECT_TRUE(menu) << "the menu never came up\n" << Output();
    if (!menu) return {};
    hand_.MoveTo(glm::vec2(menu->window) + menu->size * 0.5f);  // keys go to the window under the pointer
    return *menu;
  }
  /// Taps keys (a chord when several) until the window's size is `want`.
  bool SizeAfter(test::GameProcess& game, const std::vector<std::string>& keys, glm::vec2 want) {
    for (int i = 0; i < 4; ++i) {
      for (const std::string& k : keys) hand_.Key(k, true);
      for (auto k = keys.rbegin(); k != keys.rend(); ++k) hand_.Key(*k, false);
      if (game.WaitFor([&](const Layout& l) { return l.size == want; }, 3.0)) return true;
    }
    return false;
  }
  std::string Output() const {
    return test::TempFolder::ReadFile(folder_ / "output.txt") + test::TempFolder::ReadFile(folder_ / "device.log");
  }

  test::XvfbDisplay xvfb_;
  std::string why_;
  test::TempFolder folder_;
  test::XTestInput hand_;
};

TEST_F(WindowPlace, F11AndAltEnterSwitchFullScreenAndTheNextRunOpensAsTheLastLeftIt) {
  const glm::vec2 windowed(400.0f, 700.0f), screen(1280.0f, 1280.0f);  // the private X server's screen
  glm::ivec2 place{0};
  {
    test::GameProcess game;
    const Layout menu = Run(game, {"--width", "400", "--height", "700"});
    ASSERT_EQ(menu.size, windowed);
    place = menu.window;
    EXPECT_TRUE(SizeAfter(game, {"F11"}, screen)) << "F11 did not go full screen\n" << Output();
    EXPECT_TRUE(SizeAfter(game, {"F11"}, windowed)) << "F11 did not come back to the window";
    EXPECT_TRUE(SizeAfter(game, {"Alt_L", "Return"}, screen)) << "Alt+Enter did not go full screen";
    EXPECT_TRUE(SizeAfter(game, {"Alt_L", "Return"}, windowed)) << "Alt+Enter did not come back";
    EXPECT_EQ(game.ReadLayout().window, place) << "back where it was";
    EXPECT_EQ(game.Stop(), 0) << Output();
  }
  {
    test::GameProcess game;
    const Layout menu = Run(game, {});
    EXPECT_EQ(menu.size, windowed) << "the size of the last run";
    EXPECT_EQ(menu.window, place) << "the place of the last run";
    EXPECT_TRUE(SizeAfter(game, {"F11"}, screen));
    EXPECT_EQ(game.Stop(), 0) << Output();
  }
  {
    test::GameProcess game;
    const Layout menu = Run(game, {});
    EXPECT_EQ(menu.size, screen) << "the last run ended full screen";
    EXPECT_TRUE(SizeAfter(game, {"F11"}, windowed)) << "and its window's size is kept for F11";
    EXPECT_EQ(game.Stop(), 0) << Output();
  }
}

}  // namespace
}  // namespace fc
