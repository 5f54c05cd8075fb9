#pragma once

#include <SDL.h>
#include <imgui.h>

namespace fc {

/// The system's pointer shape for the one ImGui asks for. ImGui's SDL
/// backend sets the shape again at every frame, and SDL passes each set on
/// to the display (on X a request and a flush of the connection, every frame
/// of a match); this sets it only when the shape asked for changes, the
/// backend told to leave the pointer alone (`ImGuiConfigFlags_NoMouseCursorChange`).
/// Needs SDL's video system, from `Make` to `Free`.
class MouseCursor {
 public:
  MouseCursor() = default;
  MouseCursor(const MouseCursor&) = delete;
  MouseCursor& operator=(const MouseCursor&) = delete;
  ~MouseCursor() { Free(); }

  /// Makes the system's shapes, once the video system is up.
  void Make();
  /// Shows the shape `wanted` (hides the pointer when ImGui draws its own,
  /// `drawnByImGui`, or wants none), passing on only a change.
  void Show(ImGuiMouseCursor wanted, bool drawnByImGui);
  /// Frees the shapes, before the video system stops.
  void Free();
  /// The system's shape made for ImGui's `shape` (null before `Make`, or when the system has none).
  SDL_Cursor* shape(ImGuiMouseCursor shape) const {
    return shape >= 0 && shape < ImGuiMouseCursor_COUNT ? shapes_[shape] : nullptr;
  }

 private:
  SDL_Cursor* shapes_[ImGuiMouseCursor_COUNT] = {};
  /// The shape set last (`kUnset` before the first, `ImGuiMouseCursor_None` while hidden).
  static constexpr int kUnset = -2;
  int shown_ = kUnset;
};

}  // namespace fc
