#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/WidgetStyle.h"

namespace fc {

/// Where the screens go, from the style the scene gives each
/// (`Widget::style`). Pure arithmetic on window coordinates (origin top-left),
/// so it is checked without a window.
///
/// The layout frame is the whole window when it is taller than wide; a
/// wider window gets a centred portrait column (menus stay readable on a
/// desktop), except that see-through overlays (background none, the match
/// strip) still span the whole window over the table. A banner strip
/// (`bannerStrip` units at the bottom of the window, kept by a panel
/// anchored Banner) is never part of the frame.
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
  static Rect Frame(glm::vec2 display, float bannerStrip = 0.0f);
  /// The size factor of the screens: 1 for a 540 × 960 portrait window.
  static float Scale(glm::vec2 display);
  /// `anchor` (Center by default; Left and Right are columns as tall as
  /// the frame). `width` / `height`: fractions of the layout frame (0.9);
  /// a panel anchored at the top or bottom is as wide as the frame unless
  /// told otherwise, a column 0.3 of it, others 0.9. In a window wider than
  /// tall, `wideAnchor` and `wideWidth` take the place of `anchor` and
  /// `width` when given (a strip over the table becomes a column beside it).
  /// `tall`: the height of a panel anchored at the top or bottom, in units
  /// at scale 1 (150), the same whatever it shows.
  static Placement Place(const WidgetStyle& style, glm::vec2 display, float bannerStrip = 0.0f);
  /// The anchor a panel gets in this window (see `wideAnchor`).
  static Anchor AnchorOf(const WidgetStyle& style, glm::vec2 display);
  /// Height of the banner strip at this window's scale.
  static float BannerStrip(glm::vec2 display);

  /// A screen laid out around the table: where it was drawn and its anchor.
  struct Around {
    Rect drawn;
    Anchor anchor;
  };
  /// The part of the window the table is drawn in: the window above the
  /// banner strip, less what the screens around it took from their side
  /// (top, bottom, left, right). A table squeezed below a fifth of the
  /// window either way gets the whole of it back.
  static Rect TableArea(glm::vec2 display, const std::vector<Around>& around, float bannerStrip);

  /// The columns of a grid (1..12); 0 when the panel is not a grid of so many.
  static int GridColumns(const WidgetStyle& style);
};

}  // namespace fc
