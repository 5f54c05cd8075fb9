// The window's input and pacing: events to the game's input and the
// screens, the frame clock, and the rest between frames.
#include "platform/window/WindowPlatform.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include <SDL.h>
#include <imgui.h>
#include <backends/imgui_impl_sdl.h>

#include "platform/window/WindowPlatformImpl.h"

namespace fc {

namespace {

constexpr float kLongestFrame = 0.1f;  // seconds: a longer frame counts as this long

}  // namespace

bool WindowPlatform::PumpEvents(Scene& scene) {
  Impl& m = *impl_;
  if (!m.window) return false;
  const glm::vec2 size = windowSize();
  scene.input().SetScreenSize(size);
  const ImGuiIO& io = ImGui::GetIO();
  const InputMapper::HitTest overUi = [&m](glm::vec2 p) { return m.painter->IsOverUi(p); };
  // Each event is stamped with when it happened on the scene's real clock:
  // the clock stands at the last frame's measured end, which was read at
  // lastTicks, so an event that many milliseconds later falls in the frame
  // about to run, at its own physics step.
  const double clockAt = scene.clock().realSeconds();
  const auto stamp = [&m, clockAt](Uint32 ticks) {
    const double since = m.lastTicks ? static_cast<double>(static_cast<Sint32>(ticks - m.lastTicks)) / 1000.0 : 0.0;
    return clockAt + std::max(0.0, since);
  };
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    // The desktop's full-screen keys belong to the window, not to the
    // screens (Enter would press the focused button) or the game.
    if (e.type == SDL_KEYDOWN && !e.key.repeat &&
        (e.key.keysym.sym == SDLK_F11 || (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT)))) {
      ToggleFullScreen();
      continue;
    }
    const double at = stamp(e.common.timestamp);
    // Tab walks the screens as the arrows do (see BuildDrawLists), so the
    // screens' own Tab (text fields only) does not also move.
    const bool tab = (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) && e.key.keysym.sym == SDLK_TAB;
    if (!(tab && e.type == SDL_KEYDOWN && m.painter->navigating() && !io.WantTextInput))
      ImGui_ImplSDL2_ProcessEvent(&e);
    switch (e.type) {
      case SDL_QUIT: m.closed = true; break;
      case SDL_APP_WILLENTERBACKGROUND:
      case SDL_APP_DIDENTERBACKGROUND:
      case SDL_APP_TERMINATING: m.EnterBackground(scene); break;
      case SDL_APP_DIDENTERFOREGROUND: m.EnterForeground(); break;
      case SDL_WINDOWEVENT:
        m.mustDraw = true;  // exposed, moved, resized: the picture may be gone
        switch (e.window.event) {
          case SDL_WINDOWEVENT_CLOSE: m.closed = true; break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            m.input.ReleaseAll(scene.input(), at);
            m.EnterBackground(scene);
            break;
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_HIDDEN: m.EnterBackground(scene); break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
          case SDL_WINDOWEVENT_RESTORED: m.EnterForeground(); break;
          default: break;
        }
        break;
      default: break;
    }
    // Only a text field takes the keyboard: a held screen button (which
    // ImGui also counts as wanting it) leaves the bat keys working.
    m.input.Handle(e, scene.input(), io.WantTextInput, io.WantCaptureMouse, overUi, size, at);
    if (e.type != SDL_WINDOWEVENT) m.lastInput = SDL_GetPerformanceCounter();
  }
  return !m.closed;
}

void WindowPlatform::Pace(bool busy, double idleHz) {
  Impl& m = *impl_;
  using Clock = std::chrono::steady_clock;
  const Clock::time_point now = Clock::now();
  // Input in the last half second counts as moving: a menu follows the
  // pointer at the display's rate, and rests at the idle rate otherwise.
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  const bool recentInput = m.lastInput &&
                           static_cast<double>(SDL_GetPerformanceCounter() - m.lastInput) / frequency < 0.5;
  const double hz = busy || recentInput ? m.refreshHz : std::min(idleHz, m.refreshHz);
  const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / hz));
  // Frames begin on a grid of deadlines, one a period: a frame that ends
  // late (a slow frame, a sleep that overran) starts the next one at once
  // and the grid holds, so one late frame does not make every later one
  // late. Only a stall of more than two periods (a loaded machine, a
  // window dragged) or a change of rate starts a new grid from now.
  if (period != m.pacePeriod || m.nextFrame == Clock::time_point{} || now - m.nextFrame > 2 * period) {
    m.pacePeriod = period;
    m.nextFrame = now;
  }
  if (now < m.nextFrame) std::this_thread::sleep_until(m.nextFrame);
  m.nextFrame += period;
}

float WindowPlatform::FrameSeconds() {
  Impl& m = *impl_;
  const Uint64 now = SDL_GetPerformanceCounter();
  const Uint64 before = m.lastCounter;
  m.lastCounter = now;
  m.lastTicks = SDL_GetTicks();
  if (!before) return 1.0f / 60.0f;
  const double seconds = static_cast<double>(now - before) / static_cast<double>(SDL_GetPerformanceFrequency());
  return std::clamp(static_cast<float>(seconds), 0.0f, kLongestFrame);
}

void WindowPlatform::NavigationInputs() {
  // Keys and the pad walk the screens unless a match is being played.
  Impl& m = *impl_;
  ImGuiIO& io = ImGui::GetIO();
  const ImGuiConfigFlags nav = ImGuiConfigFlags_NavEnableKeyboard | ImGuiConfigFlags_NavEnableGamepad;
  if (!m.painter->navigating()) {
    io.ConfigFlags &= ~nav;
    return;
  }
  io.ConfigFlags |= nav;
  if (io.WantTextInput) return;
  // Enter presses as Space does, and Tab (Shift+Tab) moves on (back).
  const Uint8* keys = SDL_GetKeyboardState(nullptr);
  if (keys[SDL_SCANCODE_RETURN] || keys[SDL_SCANCODE_KP_ENTER]) io.NavInputs[ImGuiNavInput_Activate] = 1.0f;
  if (keys[SDL_SCANCODE_TAB]) {
    const bool back = keys[SDL_SCANCODE_LSHIFT] || keys[SDL_SCANCODE_RSHIFT];
    io.NavInputs[back ? ImGuiNavInput_KeyUp_ : ImGuiNavInput_KeyDown_] = 1.0f;
  }
}

}  // namespace fc
