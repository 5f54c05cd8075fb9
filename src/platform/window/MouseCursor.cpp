/*
 * Makes one system pointer for each ImGui shape and calls SDL only when the pointer has to change.
 * What was shown last is remembered between calls and forgotten by Free, which Make runs first, so
 * the next Show after either takes effect.
 */
#include "platform/window/MouseCursor.h"

namespace fc {

namespace {

/// ImGui's shapes and the system's, by ImGui's number.
const SDL_SystemCursor kShapes[ImGuiMouseCursor_COUNT] = {
    SDL_SYSTEM_CURSOR_ARROW,     // Arrow
    SDL_SYSTEM_CURSOR_IBEAM,     // TextInput
    SDL_SYSTEM_CURSOR_SIZEALL,   // ResizeAll
    SDL_SYSTEM_CURSOR_SIZENS,    // ResizeNS
    SDL_SYSTEM_CURSOR_SIZEWE,    // ResizeEW
    SDL_SYSTEM_CURSOR_SIZENESW,  // ResizeNESW
    SDL_SYSTEM_CURSOR_SIZENWSE,  // ResizeNWSE
    SDL_SYSTEM_CURSOR_HAND,      // Hand
    SDL_SYSTEM_CURSOR_NO,        // NotAllowed
};

}  // namespace

void MouseCursor::Make() {
  Free();
  for (int i = 0; i < ImGuiMouseCursor_COUNT; ++i) shapes_[i] = SDL_CreateSystemCursor(kShapes[i]);
}

void MouseCursor::Show(ImGuiMouseCursor wanted, bool drawnByImGui) {
  if (drawnByImGui || wanted == ImGuiMouseCursor_None) {
    if (shown_ != ImGuiMouseCursor_None) SDL_ShowCursor(SDL_FALSE);
    shown_ = ImGuiMouseCursor_None;
    return;
  }
  // The fallback comes before the comparison, so a shape the system lacks counts as the arrow and
  // is not set again at every call.
  if (wanted < 0 || wanted >= ImGuiMouseCursor_COUNT || !shapes_[wanted]) wanted = ImGuiMouseCursor_Arrow;
  if (wanted == shown_) return;
  if (shapes_[wanted]) SDL_SetCursor(shapes_[wanted]);
  SDL_ShowCursor(SDL_TRUE);
  shown_ = wanted;
}

void MouseCursor::Free() {
  for (SDL_Cursor*& shape : shapes_) {
    if (shape) SDL_FreeCursor(shape);
    shape = nullptr;
  }
  shown_ = kUnset;
}

}  // namespace fc
