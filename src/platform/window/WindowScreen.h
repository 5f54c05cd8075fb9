#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Services.h"

namespace fc {

class RenderTargets;

/// The `Screen` service of the window: the last drawn frame (table and
/// screens), as the player saw it. Needs the window's GL context current.
class WindowScreen : public Screen {
 public:
  /// `drawTable` and `drawScreens` draw the table and the screens of the
  /// last frame again (the picture a capture composes; the table only when
  /// no picture of it was kept).
  WindowScreen(RenderTargets& targets, std::function<void()> drawTable, std::function<void()> drawScreens)
      : targets_(targets), drawTable_(std::move(drawTable)), drawScreens_(std::move(drawScreens)) {}
  int width() const override;
  int height() const override;
  /// False before the first frame was drawn.
  bool Capture(std::vector<std::uint8_t>& rgb) override;
  /// Writes the last frame as a PNG file; on failure returns false with
  /// the reason in `error`.
  bool SavePng(const std::string& path, std::string* error);

 private:
  RenderTargets& targets_;
  std::function<void()> drawTable_;
  std::function<void()> drawScreens_;
};

}  // namespace fc
