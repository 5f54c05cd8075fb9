// Opens the real window on a private X server, draws the demo table and
// screens, and checks the picture that comes back.
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/Look.h"
#include "engine/Scene.h"
#include "platform/files/MemoryPrefsStore.h"
#include "support/window/WindowDemo.h"
#include "platform/window/GlApi.h"
#include "platform/window/WindowPlatform.h"
#include "engine/Services.h"
#include "support/SceneFixture.h"
#include "platform/TempFolder.h"
#include "window/Picture.h"
#include "window/XvfbDisplay.h"

namespace fc {
namespace {

using test::Picture;

class WindowTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    xvfb_ = std::make_unique<test::XvfbDisplay>();
    xvfb_->StartForWindows(&why_);
  }
  static void TearDownTestSuite() { xvfb_.reset(); }

  void SetUp() override {
    if (xvfb_->display().empty()) GTEST_SKIP() << "no X server for the window: " << why_;
    WindowDemo::Build(fixture_.scene());
  }

  void Open(int width, int height, bool hidden = false) {
    WindowOptions options;
    options.width = width;
    options.height = height;
    options.hidden = hidden;
    options.vsync = false;
    options.dataDir = FC_SOURCE_DIR "/data";
    std::string error;
    ASSERT_TRUE(window_.Open(options, &fixture_.log, &error)) << error;
  }

  void Frames(int n) {
    Scene& scene = fixture_.scene();
    for (int i = 0; i < n; ++i) {
      window_.PumpEvents(scene);
      scene.Frame(1.0f / 60.0f, [&] { window_.Render(scene); });
      window_.Present();
    }
  }

  // In a folder of the test's own: test programs of other builds on the
  // same machine may run this test at the same time.
  Picture Shot(const std::string& name) {
    const std::string path = shots_ / name;
    std::string error;
    EXPECT_TRUE(window_.SaveScreenshot(path, &error)) << error;
    return Picture::Load(path);
  }

  static std::unique_ptr<test::XvfbDisplay> xvfb_;
  static std::string why_;
  test::TempFolder shots_;
  test::SceneFixture fixture_;
  WindowPlatform window_;
};

std::unique_ptr<test::XvfbDisplay> WindowTest::xvfb_;
std::string WindowTest::why_;

TEST_F(WindowTest, DrawsTheTableAndTheScreens) {
  Open(360, 640);
  Frames(8);
  const Picture pic = Shot("flipper-cricket-window.png");
  ASSERT_EQ(pic.width, window_.drawableSize().x);
  ASSERT_EQ(pic.height, window_.drawableSize().y);
  EXPECT_GT(pic.Colours(0.0f, 1.0f), 500u) << "the frame looks blank";
  EXPECT_GT(pic.Colours(0.0f, 0.1f), 30u) << "the score strip at the top is missing";
  EXPECT_GT(pic.Colours(0.72f, 0.86f), 60u) << "the table around the bats is missing";
}

TEST_F(WindowTest, EveryQualityLevelDrawsVisiblyItsOwnPictureAndAHiddenWindowStillCaptures) {
  Open(300, 400, true);
  Quality& quality = window_.quality();
  const auto names = quality.names();
  ASSERT_GE(names.size(), 3u);
  std::vector<Picture> pictures;
  for (int level = 0; level < static_cast<int>(names.size()); ++level) {
    quality.SetLevel(level, true);
    Frames(3);
    pictures.push_back(Shot("flipper-cricket-quality.png"));
    EXPECT_GT(pictures.back().Colours(0.0f, 1.0f), 200u)
        << names[static_cast<std::size_t>(level)] << " draws a blank frame";
  }
  // A person choosing the next level up must see a difference.
  for (std::size_t level = 1; level < pictures.size(); ++level)
    EXPECT_GT(pictures[level].ShareDifferentFrom(pictures[level - 1]), 0.02)
        << names[level - 1] << " and " << names[level] << " look the same";
}

/// The share of the window's bytes that differ by more than a byte's
/// rounding from the screenshot of the same frame (read before the swap).
double ShownDiffersFromShot(WindowPlatform& window, const Picture& shot) {
  const glm::ivec2 size = window.drawableSize();
  std::vector<unsigned char> shown(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 3);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.x, size.y, GL_RGB, GL_UNSIGNED_BYTE, shown.data());
  if (shot.rgb.size() != shown.size()) return 1.0;
  // The window's rows run bottom to top.
  std::size_t differ = 0;
  const std::size_t row = static_cast<std::size_t>(size.x) * 3;
  for (int y = 0; y < size.y; ++y)
    for (std::size_t i = 0; i < row; ++i) {
      const int a = shot.rgb[static_cast<std::size_t>(y) * row + i];
      const int b = shown[static_cast<std::size_t>(size.y - 1 - y) * row + i];
      if (std::abs(a - b) > 3) ++differ;
    }
  return static_cast<double>(differ) / static_cast<double>(shown.size());
}

TEST_F(WindowTest, TheWindowShowsAtEveryLevelTheFrameTheScreenshotShows) {
  // The window's own picture is made one way (at Low only the squares
  // that changed since the last frame, over a kept picture of the still
  // table, the screens from their kept picture) and a screenshot another
  // (the whole frame composed again off screen, everything drawn as it
  // is): a person must see in the window what the screenshot says was
  // there, frame after frame, whatever moved.
  Scene& scene = fixture_.scene();
  auto object = [&](const char* name) -> SceneObject& {
    for (const auto& o : scene.objects())
      if (o->name() == name) return *o;
    ADD_FAILURE() << "no " << name;
    return *scene.objects().front();
  };
  const struct Step {
    const char* what;
    int frames;  ///< frames the change is made in, one after another
    std::function<void()> change;
  } steps[] = {
      {"the ball moves", 4, [&] { object("Ball").position += glm::vec3(0.35f, -0.2f, 0.0f); }},
      {"the ball rolls under the glass", 3, [&] { object("Ball").position = glm::vec3(4.55f, -8.8f, 0.0f); }},
      {"the bats swing", 3,
       [&] {
         object("LeftBat").rotation *= glm::angleAxis(glm::radians(12.0f), glm::vec3(0, 0, 1));
         object("RightBat").rotation *= glm::angleAxis(glm::radians(-12.0f), glm::vec3(0, 0, 1));
       }},
      {"a target is lit", 1, [&] { object("Four1").Find<Look>()->hitAt = scene.clock().gameSeconds(); }},
      {"the lit target fades", 2, [&] {}},
      {"the ball and the bats move together", 3,
       [&] {
         object("Ball").position = glm::vec3(-2.0f, -5.5f, 0.0f);
         object("LeftBat").rotation *= glm::angleAxis(glm::radians(-20.0f), glm::vec3(0, 0, 1));
       }},
      {"a text over the table moves", 2, [&] { object("FourText").position += glm::vec3(0.0f, 0.4f, 0.0f); }},
      {"the score changes", 1, [&] { scene.ui().Get("demoScore").text = "Total: 46  for  3"; }},
      {"the target goes out", 1, [&] { object("Four1").Find<Look>()->hitAt = -1.0; }},
      {"another target is lit", 1, [&] { object("Dot2").Find<Look>()->hitAt = scene.clock().gameSeconds(); }},
      {"the ball is taken off the table", 1, [&] { object("Ball").SetShown(false); }},
      {"the ball comes back elsewhere", 2,
       [&] {
         object("Ball").SetShown(true);
         object("Ball").position = glm::vec3(1.0f, 2.8f, 0.0f);
       }},
      {"a post is taken away", 1, [&] { object("TwoRun").SetShown(false); }},
      {"the camera moves", 1, [&] { object("MainCamera").position += glm::vec3(0.4f, 0.0f, 0.0f); }},
  };
  Open(360, 640);
  Quality& quality = window_.quality();
  for (int level = 0; level < static_cast<int>(quality.names().size()); ++level) {
    SCOPED_TRACE(quality.names()[static_cast<std::size_t>(level)]);
    quality.SetLevel(level, true);
    Frames(3);
    for (const Step& step : steps)
      for (int frame = 0; frame < step.frames; ++frame) {
        SCOPED_TRACE(std::string(step.what) + ", frame " + std::to_string(frame + 1));
        step.change();
        window_.PumpEvents(scene);
        scene.Frame(1.0f / 60.0f, [&] { window_.Render(scene); });
        ASSERT_TRUE(window_.frameDrawn());
        const Picture shot = Shot("flipper-cricket-shown.png");
        EXPECT_LT(ShownDiffersFromShot(window_, shot), 1e-4);
        window_.Present();
      }
  }
}

TEST_F(WindowTest, GoingToTheBackgroundRunsTheHooksOnceAndClosingEndsTheLoop) {
  Open(200, 300, true);
  int hooks = 0, handler = 0;
  fc::Scene& scene = fixture_.scene();
  scene.AddBackgroundHook([&] { ++hooks; });
  window_.OnBackground([&] { ++handler; });
  auto windowEvent = [](Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    SDL_PushEvent(&e);
  };
  windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  windowEvent(SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_TRUE(window_.PumpEvents(scene));
  EXPECT_EQ(hooks, 1) << "one stay in the background, one flush";
  EXPECT_EQ(handler, 1);
  windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  SDL_Event background{};
  background.type = SDL_APP_WILLENTERBACKGROUND;
  SDL_PushEvent(&background);
  EXPECT_TRUE(window_.PumpEvents(scene));
  EXPECT_EQ(hooks, 2);

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_FALSE(window_.PumpEvents(scene));
}

}  // namespace
}  // namespace fc
