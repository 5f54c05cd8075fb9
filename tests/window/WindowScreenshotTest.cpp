// Opens the real window on a private X server, draws the demo table and
// screens, and checks the picture that comes back.
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "platform/files/MemoryPrefsStore.h"
#include "support/window/WindowDemo.h"
#include "platform/window/GlApi.h"
#include "platform/window/WindowPlatform.h"
#include "engine/Services.h"
#include "support/SceneFixture.h"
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

  Picture Shot(const std::string& name) {
    const std::string path = testing::TempDir() + name;
    std::string error;
    EXPECT_TRUE(window_.SaveScreenshot(path, &error)) << error;
    return Picture::Load(path);
  }

  static std::unique_ptr<test::XvfbDisplay> xvfb_;
  static std::string why_;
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

TEST_F(WindowTest, TheWindowShowsAtEveryLevelTheFrameTheScreenshotShows) {
  // The window's own picture is made one way (at Low the table straight
  // into it, the screens from their kept picture) and a screenshot another
  // (composed again off screen, the screens drawn as they are): a person
  // must see in the window what the screenshot says was there.
  Open(360, 640);
  Quality& quality = window_.quality();
  for (int level = 0; level < static_cast<int>(quality.names().size()); ++level) {
    SCOPED_TRACE(quality.names()[static_cast<std::size_t>(level)]);
    quality.SetLevel(level, true);
    Frames(3);
    // The ball moves and the screens stay: at Low they come from their kept picture.
    Scene& scene = fixture_.scene();
    for (const auto& o : scene.objects())
      if (o->name() == "Ball") o->position.x += 0.3f;
    window_.PumpEvents(scene);
    scene.Frame(1.0f / 60.0f, [&] { window_.Render(scene); });
    ASSERT_TRUE(window_.frameDrawn());
    const glm::ivec2 size = window_.drawableSize();
    std::vector<unsigned char> shown(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 3);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGB, GL_UNSIGNED_BYTE, shown.data());
    window_.Present();
    const Picture shot = Shot("flipper-cricket-shown.png");
    ASSERT_EQ(shot.rgb.size(), shown.size());
    // The window's rows run bottom to top; a byte's rounding is allowed.
    std::size_t differ = 0;
    const std::size_t row = static_cast<std::size_t>(size.x) * 3;
    for (int y = 0; y < size.y; ++y)
      for (std::size_t i = 0; i < row; ++i) {
        const int a = shot.rgb[static_cast<std::size_t>(y) * row + i];
        const int b = shown[static_cast<std::size_t>(size.y - 1 - y) * row + i];
        if (std::abs(a - b) > 3) ++differ;
      }
    EXPECT_LT(static_cast<double>(differ) / static_cast<double>(shown.size()), 0.002);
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
