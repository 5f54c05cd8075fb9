// Where the window is: full screen on and off, and the place the game
// remembers to open the window there the next time.
#include <SDL.h>

#include "platform/window/WindowPlatform.h"
#include "platform/window/WindowPlatformImpl.h"

namespace fc {

glm::ivec2 OnSomeDisplay(const std::optional<glm::ivec2>& position, int width, int height) {
  const glm::ivec2 centred(SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  if (!position) return centred;
  // The title bar must be on a display the desktop has now: a place saved
  // on a screen that has since gone would open the window out of reach.
  const SDL_Point top{position->x + width / 2, position->y + 8};
  for (int d = 0; d < SDL_GetNumVideoDisplays(); ++d) {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(d, &bounds) == 0 && SDL_PointInRect(&top, &bounds) && height > 0) return *position;
  }
  return centred;
}

void WindowPlatform::ToggleFullScreen() {
  Impl& m = *impl_;
  if (!m.window) return;
  if (!m.fullscreen) {
    SDL_GetWindowPosition(m.window, &m.windowed.x, &m.windowed.y);
    SDL_GetWindowSize(m.window, &m.windowed.w, &m.windowed.h);
  }
  if (SDL_SetWindowFullscreen(m.window, m.fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    if (m.log) m.log->Write(std::string("Window: cannot switch full screen: ") + SDL_GetError());
    return;
  }
  m.fullscreen = !m.fullscreen;
  if (!m.fullscreen) {
    SDL_SetWindowSize(m.window, m.windowed.w, m.windowed.h);
    SDL_SetWindowPosition(m.window, m.windowed.x, m.windowed.y);
  }
  m.mustDraw = true;
}

WindowPlatform::Place WindowPlatform::place() const {
  const Impl& m = *impl_;
  Place p;
  p.fullscreen = m.fullscreen;
  SDL_Rect r = m.windowed;
  if (m.window && !m.fullscreen) {
    SDL_GetWindowPosition(m.window, &r.x, &r.y);
    SDL_GetWindowSize(m.window, &r.w, &r.h);
  }
  p.position = {r.x, r.y};
  p.size = {r.w, r.h};
  return p;
}

}  // namespace fc
