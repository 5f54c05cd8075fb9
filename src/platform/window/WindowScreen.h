#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Services.h"

namespace fc {

class RenderTargets;

/// The `Screen` service of the window: the last drawn frame (table and
/// screens), as the player saw it. Needs the window's GL context current.
class WindowScreen : public Screen {
 public:
  explicit WindowScreen(RenderTargets& targets) : targets_(targets) {}
  int width() const override;
  int height() const override;
  /// False before the first frame was drawn.
  bool Capture(std::vector<std::uint8_t>& rgb) override;
  /// Writes the last frame as a PNG file; on failure returns false with
  /// the reason in `error`.
  bool SavePng(const std::string& path, std::string* error);

 private:
  RenderTargets& targets_;
};

}  // namespace fc
