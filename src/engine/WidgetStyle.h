#pragma once

#include <optional>
#include <string>

namespace fc {

/// Where a screen (a panel at the top) goes in the window; see UiLayout::Place.
/// `Left` and `Right` are columns as tall as the frame; `Banner` is the strip
/// at the bottom of the window.
enum class Anchor { Center, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Left, Right, Fill, Banner };

/// A panel's background: the theme's (a card; the outfield for a screen that
/// fills the window), a see-through band, or none.
enum class Background { Theme, Strip, None };

/// What a text or a button is for, which picks its colours.
enum class Role { Plain, Title, Accent, Primary, Ghost, Danger };

/// Where a text sits in its room.
enum class Align { Left, Center, Right };

/// The four text sizes (in the order the window loads them).
enum class Font { Small, Normal, Large, Huge };

/// How a panel puts its children: one under the other; side by side while
/// they keep a usable width; each at its own width on a line; a grid of
/// `WidgetStyle::columns` columns.
enum class Layout { Column, Row, Flow, Grid };

/// Whether a screen takes the keys and the pad: a screen with a background
/// does unless told otherwise, a see-through one does only when told.
enum class Keys { ByBackground, Take, Never };

/// How the window lays a widget out and draws it. The scene sets it; the
/// model ignores it. Each field has the meaning of the plain look by
/// default, so a widget names only what it changes.
struct WidgetStyle {
  // --- screens (panels at the top) ---
  Anchor anchor = Anchor::Center;
  /// The anchor in a window wider than tall, when it differs (a strip over
  /// the table becomes a column beside it).
  std::optional<Anchor> wideAnchor = std::nullopt;
  /// Fractions of the layout frame in (0, 1]; 0 (or anything outside) lets
  /// the anchor choose (see UiLayout::Place).
  float width = 0.0f;
  float wideWidth = 0.0f;  ///< the width in a wide window, when given
  float height = 0.0f;
  /// The set height of a strip anchored at the top or bottom, in units at
  /// scale 1 (0: as tall as its content).
  float tall = 0.0f;
  Background bg = Background::Theme;
  bool modal = false;        ///< over every other screen, which it dims and takes the input of
  bool play = false;         ///< part of the match: while the clock runs the keys go to the bats
  bool aroundTable = false;  ///< the table is drawn in the room it leaves
  Keys keys = Keys::ByBackground;

  // --- panels ---
  Layout layout = Layout::Column;
  int columns = 0;  ///< of a grid (1..12)

  // --- texts and controls ---
  Font font = Font::Normal;
  Role role = Role::Plain;
  Align align = Align::Left;
  /// A text on one line, cut with an ellipsis where it does not fit; a flow
  /// kept on one line.
  bool line = false;
  /// A sample text whose width the text keeps whatever it shows ("888").
  std::string room = {};
  bool compact = false;        ///< a button lower than the usual touch size
  bool hold = false;           ///< a button pressed and released by the window's input (the bats)
  bool fillHeight = false;     ///< a button as tall as the room it has
  bool back = false;           ///< the button Escape and the pad's B press on its screen
  bool inlineCaption = false;  ///< the caption beside the field, not above it
  bool percent = false;        ///< a slider shows its value as a percentage
};

}  // namespace fc
