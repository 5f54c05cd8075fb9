#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/window/UiLayout.h"
#include "platform/window/WidgetPainter.h"

struct ImGuiWindow;

namespace fc {

class ImageTextures;
class UiModel;
class UiTheme;
class Widget;

/// Draws the screens of the widget model: every shown top-level panel is a
/// borderless window placed by its `anchor`, `width` and `height` hints (see
/// UiLayout), drawn over the ones made before it. Its background follows
/// `bg`: a full screen gets the striped outfield, a smaller panel a card,
/// `bg` = none nothing (an overlay on the table), `bg` = strip a dark band.
/// A shown panel with `modal` = 1 dims everything behind it and takes all
/// the input until it is hidden (without `dims` it dims nothing, so the
/// table stays in view); with several, the last made is on top.
/// An open drop-down list is drawn over every screen. Long screens scroll
/// with the wheel, by dragging, or by the scroll bar; while there is more
/// below, a "more" mark at the bottom edge says so (placed as `ID#more`).
///
/// Keys and gamepad: one screen takes them, the question on top or else
/// the last shown screen that is not an overlay (or an overlay with
/// `keys` = 1). Arrows, d-pad and Tab move a visible focus, Enter, Space
/// and A press, Escape and B press the screen's button marked `back` = 1
/// (or close an open list). While a screen marked `play` = 1 is shown and
/// the game's clock runs, the keys and the pad belong to the table (bats,
/// plunger, pause) and move no focus.
///
/// Screens marked `table` = around are laid out around the table: the
/// part of the window they leave free is `tableArea()`, where the table is
/// drawn. A shown panel anchored `banner` keeps a strip at the bottom of
/// the window for itself: every other screen and the table stay above it.
class ScreenPainter {
 public:
  ScreenPainter(UiTheme& theme, ImageTextures& images) : theme_(theme), widgets_(theme, images) {}

  /// Draws the model; call inside an ImGui frame. `display` in window units;
  /// `clockRuns` tells whether the game's time moves (a paused or finished
  /// match gives the keys back to the screens).
  void Draw(UiModel& ui, glm::vec2 display, bool clockRuns = true);
  /// Whether the keyboard and the pad should move the screens' focus in the
  /// next frame (set the ImGui navigation flags from it before NewFrame).
  bool navigating() const { return navigating_; }
  /// True when the point (window units, origin top-left) was on a control,
  /// an opaque panel, an open list or behind a question in the last frame.
  bool IsOverUi(glm::vec2 p) const;
  /// The id of the held button (a bat button) drawn at `p` in the last frame, or "".
  std::string HoldButtonAt(glm::vec2 p) const;
  /// Where a widget was drawn in the last frame (window units); nullptr
  /// when it was not drawn. An open list's options are `ID#N`.
  const WidgetPainter::Area* WhereIs(const std::string& id) const;
  /// Every widget drawn in the last frame, by id.
  const std::unordered_map<std::string, WidgetPainter::Area>& placed() const { return widgets_.placed(); }
  /// The widget (or `ID#N` option) with the keyboard focus; "" when none is shown.
  const std::string& focused() const { return lastFocus_; }
  /// The free part of the window for the table, as of the last frame.
  const UiLayout::Rect& tableArea() const { return tableArea_; }
  /// True when a full screen with its own outfield covered the whole
  /// window in the last frame: the table behind it need not be drawn.
  bool coversWindow() const { return coversWindow_; }

 private:
  struct Shown {
    Widget* panel;
    ImGuiWindow* window;
  };
  ImGuiWindow* Screen(Widget& panel, glm::vec2 display, bool takesInput, bool takesKeys, float banner);
  ImGuiWindow* Dimmer(glm::vec2 display);
  void KeepOrder(const std::vector<ImGuiWindow*>& order) const;
  Widget* KeyScreen(const std::vector<Widget*>& screens, Widget* modal) const;
  void GoBack(UiModel& ui, const Widget& screen);
  /// Marks the bottom of the screen being drawn while it scrolls on
  /// further; the mark is placed as `ID#more`.
  void MoreBelow(const Widget& panel);
  void MeasureTable(const std::vector<Shown>& drawn, glm::vec2 display, float banner);

  UiTheme& theme_;
  WidgetPainter widgets_;
  std::vector<WidgetPainter::Area> lastAreas_;
  std::vector<WidgetPainter::Area> lastHoldAreas_;
  // Lists of the frame being drawn, kept from frame to frame for their room.
  std::vector<Widget*> screens_;
  std::vector<ImGuiWindow*> order_;
  std::vector<Shown> drawn_;
  std::vector<UiLayout::Around> around_;
  std::string windowName_;
  std::string markId_;
  std::string lastFocus_;
  std::string keyScreen_;  // the screen that had the keys in the last frame
  bool listWasOpen_ = false;
  bool navigating_ = true;
  UiLayout::Rect tableArea_;
  bool coversWindow_ = false;
};

}  // namespace fc
