#pragma once

#include <glm/vec2.hpp>

struct ImDrawList;
struct ImFont;

namespace fc {

struct FrameView;
struct CapMark;

/// Draws the labels on the targets' caps ("6", "4", "Wd") over the table
/// and under the screens: each sized to its cap as the camera sees it, in
/// dark ink on a light cap and light ink on a dark one.
class CapMarks {
 public:
  /// A digit's height as a share of the font's size (the UI font's figures).
  static constexpr float kFigureHeight = 0.72f;
  /// The least height of a mark's letters, in window pixels, however small
  /// the table is drawn: a mark must read on a phone.
  static constexpr float kLeastPixels = 12.0f;

  /// The font size of a mark, in window pixels; 0 when it is not seen (behind
  /// the camera, off the window). `at` gets the middle of the mark.
  static float FontPixels(const CapMark& mark, const FrameView& frame, glm::vec2 display, float uiScale,
                          glm::vec2* at = nullptr);
  /// `display` in window units.
  static void Draw(ImDrawList& list, ImFont* font, const FrameView& frame, glm::vec2 display, float uiScale);
};

}  // namespace fc
