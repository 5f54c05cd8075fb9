#pragma once

#include <glm/vec2.hpp>

struct ImDrawList;
struct ImFont;

namespace fc {

struct FrameView;

/// Draws the labels on the targets' caps ("6", "4", "Wd") over the table
/// and under the screens: each sized to its cap as the camera sees it, in
/// dark ink on a light cap and light ink on a dark one.
class CapMarks {
 public:
  /// `display` in window units.
  static void Draw(ImDrawList& list, ImFont* font, const FrameView& frame, glm::vec2 display, float uiScale);
};

}  // namespace fc
