#pragma once

// The inside of WindowPlatform, shared by its source files. Not for use
// outside the window platform.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/Scene.h"
#include "platform/window/AudioMixer.h"
#include "platform/window/Billboards.h"
#include "platform/window/GlDriverWarmUp.h"
#include "platform/window/ImageTextures.h"
#include "platform/window/InputMapper.h"
#include "platform/window/LayoutReport.h"
#include "platform/window/MouseCursor.h"
#include "platform/window/RenderTargets.h"
#include "platform/window/ScreenPainter.h"
#include "platform/window/ScreensLayer.h"
#include "platform/window/TablePatcher.h"
#include "platform/window/TableRenderer.h"
#include "platform/window/TableView.h"
#include "platform/window/UiTheme.h"
#include "platform/window/WindowPlatform.h"
#include "platform/window/WindowQuality.h"
#include "platform/window/WindowScreen.h"

namespace fc {

/// `position` when a display holds it, else centred (SDL's value).
glm::ivec2 OnSomeDisplay(const std::optional<glm::ivec2>& position, int width, int height);

namespace window_detail {

/// Everything that holds GL objects; goes before the context does.
struct Graphics {
  RenderTargets targets;
  TableRenderer renderer;
  ScreensLayer layer;
  TablePatcher patcher;
  ImageTextures images;
};

}  // namespace window_detail

struct WindowPlatform::Impl {
  GlDriverWarmUp glWarmUp;  ///< the GL libraries loaded while the video system starts
  bool sdl = false;
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool imgui = false;
  bool closed = false;
  bool background = false;
  bool drawn = false;
  bool devicesWaiting = false;  ///< the sound device and the gamepads open after the first frame is up
  bool audioWanted = false;     ///< the options asked for sound
  bool layoutFailed = false;
  Log* log = nullptr;
  Uint64 lastCounter = 0;
  Uint32 lastTicks = 0;       ///< SDL_GetTicks at lastCounter: events are stamped from it
  bool skipped = false;       ///< the last frame looked as the one before: not drawn
  bool lastCovered = false;   ///< the last drawn frame was a full screen
  bool mustDraw = true;       ///< the window was exposed or changed: draw the next frame
  bool keepsPicture = false;  ///< the window's picture survives the buffer swap: a frame draws only what changed
  std::uint64_t lastLook = 0;
  std::uint64_t lastTable = 0;       ///< TableRenderer::Look of the last drawn frame's table (0: behind a full screen)
  std::uint64_t keptTable = 0;       ///< the same of the picture the scene target holds (0: none)
  std::vector<std::string> overlay;  ///< the performance figures, when shown
  std::chrono::steady_clock::time_point nextFrame{};  ///< the deadline the next paced frame begins at
  std::chrono::steady_clock::duration pacePeriod{};   ///< of the grid of deadlines `nextFrame` is on
  Uint64 lastInput = 0;                               ///< when the last input event came
  double refreshHz = 60.0;                            ///< the display's refresh rate
  bool fullscreen = false;
  SDL_Rect windowed{0, 0, 0, 0};  ///< the window's place before it went full screen

  std::unique_ptr<window_detail::Graphics> gfx;
  std::unique_ptr<WindowScreen> screen;
  WindowQuality quality;
  AudioMixer audio;
  TableView table;
  FrameView frame;
  UiTheme theme;
  std::unique_ptr<ScreenPainter> painter;
  Billboards billboards;
  InputMapper input;
  MouseCursor cursor;
  std::unique_ptr<LayoutReport> layout;
  std::function<void()> onBackground, onForeground;

  void EnterBackground(Scene& scene) {
    if (background) return;
    background = true;
    scene.RunBackgroundHooks();
    if (onBackground) onBackground();
  }
  void EnterForeground() {
    if (!background) return;
    background = false;
    if (onForeground) onForeground();
  }
};

}  // namespace fc
