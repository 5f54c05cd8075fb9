// A person with only a gamepad: the real game's scene in the real window,
// worked through a pad the system sees (SDL's virtual controller, with the
// standard mapping), from the menu to a match, the bats on the shoulders,
// Start to pause and B to go back. What the pad did is read from the
// window's layout report and the game's own input.
#include <memory>
#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

#include "assembly/SceneBuilder.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/Services.h"
#include "platform/TempFolder.h"
#include "platform/files/MemoryPrefsStore.h"
#include "platform/window/WindowPlatform.h"
#include "support/SceneFixture.h"
#include "window/GameProcess.h"
#include "window/XvfbDisplay.h"

namespace fc {
namespace {

using Layout = test::GameProcess::Layout;

class PadWalk : public testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    if (!xvfb_.StartForWindows(&why)) GTEST_SKIP() << why;
    WindowOptions options;
    options.width = 540;
    options.height = 960;
    options.vsync = false;
    options.audio = false;
    options.dataDir = FC_SOURCE_DIR "/data";
    options.layoutOut = folder_ / "layout.txt";
    ASSERT_TRUE(window_.Open(options, &log_, &why)) << why;
    Services s;
    s.prefs = &prefs_;
    s.screen = &window_.screen();
    s.quality = &window_.quality();
    scene_ = std::make_unique<Scene>(s, 5);
    SceneConfig config;
    config.dataDir = FC_SOURCE_DIR "/data";
    ASSERT_TRUE(BuildScene(*scene_, config, &why)) << why;
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    pad_ = SDL_JoystickOpen(index);
    ASSERT_NE(pad_, nullptr) << SDL_GetError();
    Frames(20);
  }

  void TearDown() override {
    if (pad_) SDL_JoystickClose(pad_);
    scene_.reset();
    window_.Close();
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      window_.PumpEvents(*scene_);
      scene_->Frame(1.0f / 60.0f, [&] { window_.Render(*scene_); });
      window_.Present();
    }
  }

  Layout Now() { return test::GameProcess::ReadLayoutFile(folder_ / "layout.txt"); }

  /// Presses and lets go of a button, as a thumb does: a few frames down.
  void Press(SDL_GameControllerButton button) {
    SDL_JoystickSetVirtualButton(pad_, button, 1);
    Frames(4);
    SDL_JoystickSetVirtualButton(pad_, button, 0);
    Frames(4);
  }

  /// Presses `button` until the layout shows `done`.
  template <class Done>
  bool PressUntil(SDL_GameControllerButton button, Done done, int tries = 40) {
    for (int i = 0; i < tries; ++i) {
      if (done(Now())) return true;
      Press(button);
    }
    return done(Now());
  }

  /// Walks the focus down to `id` (or to the option of list `id` showing
  /// `text`), and up when it lies above.
  bool FocusOn(const std::string& id, const std::string& text = "") {
    auto there = [&](const Layout& l) {
      return l.focus == (text.empty() ? id : l.Option(id, text)) && !l.focus.empty();
    };
    return PressUntil(SDL_CONTROLLER_BUTTON_DPAD_DOWN, there, 20) ||
           PressUntil(SDL_CONTROLLER_BUTTON_DPAD_UP, there, 40);
  }

  /// Picks `text` from the list `id` with the d-pad and A.
  void Pick(const std::string& id, const std::string& text) {
    ASSERT_TRUE(FocusOn(id)) << "the focus never reached " << id << "; it is on '" << Now().focus << "'";
    ASSERT_TRUE(PressUntil(
        SDL_CONTROLLER_BUTTON_A, [&](const Layout& l) { return l.Has(id + "#1"); }, 5))
        << "A did not open " << id;
    ASSERT_TRUE(FocusOn(id, text)) << "the focus never reached " << text << " in " << id;
    ASSERT_TRUE(PressUntil(
        SDL_CONTROLLER_BUTTON_A,
        [&](const Layout& l) { return l.Has(id) && l.widgets.at(id).text.rfind(text, 0) == 0 && !l.Has(id + "#1"); },
        5))
        << "A did not pick " << text << "\n"
        << test::TempFolder::ReadFile(folder_ / "layout.txt");
  }

  test::XvfbDisplay xvfb_;
  test::TempFolder folder_;
  test::CapturingLog log_;
  MemoryPrefsStore prefs_;
  WindowPlatform window_;
  std::unique_ptr<Scene> scene_;
  SDL_Joystick* pad_ = nullptr;
};

TEST_F(PadWalk, FromTheMenuToAMatchWithBackOutBatsOnTheShouldersAndStartToPause) {
  // B backs out of a screen: the settings, back to the menu.
  ASSERT_TRUE(FocusOn("settingsButton"));
  ASSERT_TRUE(PressUntil(
      SDL_CONTROLLER_BUTTON_A, [](const Layout& l) { return l.Has("qualityList"); }, 5))
      << "A did not open the settings";
  ASSERT_TRUE(PressUntil(
      SDL_CONTROLLER_BUTTON_B, [](const Layout& l) { return l.Has("teamSelectList"); }, 5))
      << "B did not go back to the menu";

  Pick("teamSelectList", "Copper Foxes");
  Pick("formatSelectList", "T20");
  ASSERT_TRUE(FocusOn("playT20Button")) << "no way to Play with the pad";
  ASSERT_TRUE(PressUntil(
      SDL_CONTROLLER_BUTTON_A, [](const Layout& l) { return l.Has("pauseButton"); }, 5))
      << "A did not start the match";

  // In play the shoulders hold the bats, and the d-pad moves no focus.
  SDL_JoystickSetVirtualButton(pad_, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 1);
  Frames(4);
  EXPECT_EQ(scene_->input().Axis(AxisName::LeftBat), 1.0f);
  EXPECT_EQ(scene_->input().Axis(AxisName::RightBat), 0.0f);
  SDL_JoystickSetVirtualButton(pad_, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 0);
  Frames(4);
  EXPECT_EQ(scene_->input().Axis(AxisName::LeftBat), 0.0f);
  Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  EXPECT_EQ(Now().focus, "") << "a focus ring while the match is played";

  ASSERT_TRUE(PressUntil(
      SDL_CONTROLLER_BUTTON_START, [](const Layout& l) { return l.Has("pausedText"); }, 3))
      << "Start did not pause";
  EXPECT_EQ(scene_->clock().scale, 0.0f);
  // Paused, the pad walks the paused screen's buttons; Start plays on.
  EXPECT_TRUE(FocusOn("resumeButton")) << "the paused screen's buttons are out of the pad's reach";
  // Start plays on after a count of "3, 2, 1".
  ASSERT_TRUE(PressUntil(
      SDL_CONTROLLER_BUTTON_START,
      [](const Layout& l) { return l.Has("pausedText") && l.widgets.at("pausedText").text == "3"; }, 3))
      << "Start did not count down to play";
  EXPECT_EQ(scene_->clock().scale, 0.0f) << "the ball waits during the count";
  Frames(120);
  EXPECT_FALSE(Now().Has("pausedText")) << "Start did not play on";
  EXPECT_EQ(scene_->clock().scale, 1.0f);
}

}  // namespace
}  // namespace fc
