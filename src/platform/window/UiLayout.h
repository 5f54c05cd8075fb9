#pragma once

#include <map>
#include <string>

#include <glm/vec2.hpp>

namespace fc {

/// Where the screens go, from the layout hints the scene puts in
/// `Widget::style`. Pure arithmetic on window coordinates (origin top-left),
/// so it is checked without a window.
///
/// The layout frame is the whole window when it is taller than wide; a
/// wider window gets a centred portrait column (menus stay readable on a
/// desktop), except that see-through overlays (`bg` = none, the match
/// strip) still span the whole window over the table.
class UiLayout {
 public:
  struct Rect {
    glm::vec2 min{0.0f};
    glm::vec2 size{0.0f};
  };
  /// A top-level panel: its anchor point, the panel's pivot there (0..1
  /// each way), its width, its height (0: as tall as its content) and the
  /// most it may grow to.
  struct Placement {
    glm::vec2 anchorPoint{0.0f};
    glm::vec2 pivot{0.0f};
    float width = 0.0f;
    float height = 0.0f;
    float maxHeight = 0.0f;
    bool fill = false;
  };
  using Style = std::map<std::string, std::string>;

  static Rect Frame(glm::vec2 display);
  /// The size factor of the screens: 1 for a 540 × 960 portrait window.
  static float Scale(glm::vec2 display);
  /// `anchor`: top | bottom | center (the default) | top-left | top-right |
  /// bottom-left | bottom-right | fill. `width` / `height`: fractions of the
  /// layout frame ("0.9"); a panel anchored at the top or bottom is as wide
  /// as the frame unless told otherwise, others 0.9 of it.
  static Placement Place(const Style& style, glm::vec2 display);

  /// The hint under `key`, or "" when missing.
  static std::string Get(const Style& style, const std::string& key);
  /// A fraction hint in (0, 1]; `fallback` when missing or not such a number.
  static float Fraction(const Style& style, const std::string& key, float fallback);
  /// N of "grid:N" (1..12); 0 when the hint is not a grid.
  static int GridColumns(const std::string& layout);
};

}  // namespace fc
