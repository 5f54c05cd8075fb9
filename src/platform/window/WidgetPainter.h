#pragma once

#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/Ui.h"
#include "platform/window/CountUp.h"
#include "platform/window/EllipsisText.h"

namespace fc {

class ImageTextures;
class UiTheme;

/// Draws the widgets inside a screen with ImGui and passes the user's input
/// back to the model, inside one ImGui window at a time:
///
///   | kind                  | drawn as                | input back                                   |
///   | Label, RichLabel      | text (rich: its colour) | –                                            |
///   | InputField            | a text box              | `text` as typed; `onEndEdit` when left       |
///   | Button                | a large rounded button  | `onPress` / `onRelease` (held), `onClick`    |
///   | DropDown, RichDropDown| a list box              | `SetValue(choice)`                           |
///   | Slider                | a slider (a meter when not interactive) | `sliderValue`, `onSliderChanged` |
///   | RawImage              | its picture, to width   | –                                            |
///   | Panel                 | a group of its children | –                                            |
///
/// The style (WidgetStyle): `layout` (Column; Row: side by side in equal
/// cells, wrapping onto more rows when the cells would get too narrow; Grid
/// of `columns`; Flow: one after the other at their own widths, like words),
/// Stack (one room for children that take turns, kept while none shows,
/// where the stack's own text then says why),
/// `font`, `role` (Title, Accent for texts; Primary, Danger, Ghost for
/// buttons), `align` (Center, Right), `bg` Strip (a dark band behind a
/// group), `anchor` Bottom (a group pushed to the bottom of its screen),
/// `hold` (a button held down, not only clicked), `line` (a text kept on one
/// line, cut with an ellipsis; on a flow: the flow never wraps), `room` (a
/// sample text: a text keeps that width whatever it shows), `compact` (a
/// lower button), `countUp` (a score drawn counting up to its new value, on
/// one line in the room of the new text; see CountUp). `caption` is drawn
/// small above its widget.
/// A label in a cell of a row or grid that is too wide for it is drawn on
/// one line cut with an ellipsis (a long name keeps its cell).
/// Widgets that are not interactive are drawn greyed and take no input.
/// The control with the keyboard or pad focus gets a gold ring; an open
/// list scrolls by dragging it, and a drag does not pick the option it
/// ends on.
/// A button let go of while hidden (or greyed) gets its `onRelease` all the
/// same, so a held bat never sticks. A held button (`hold` = 1, a bat
/// button) is pressed by the window's input, at the time of the touch or
/// click and not when the frame is drawn: the painter only reports where
/// it is (`holdAreas`).
class WidgetPainter {
 public:
  struct Area {
    glm::vec2 min, max;
    std::string text;   ///< what it shows, one line, cut short (placed widgets only)
    bool drawn = true;  ///< placed in the frame being drawn (the map keeps its entries)
  };

  WidgetPainter(UiTheme& theme, ImageTextures& images) : theme_(theme), images_(images) {}

  /// Starts a frame of the model: indexes every panel's children.
  void BeginFrame(UiModel& ui);
  /// Ends it: releases the buttons still held that were not drawn held.
  void EndFrame(UiModel& ui);
  /// Draws the shown children of `panel` by its `layout`.
  void DrawChildren(const Widget& panel);
  /// Where this frame's widgets take touches and clicks (held buttons left out:
  /// a finger on a bat button also holds that side's bat).
  const std::vector<Area>& areas() const { return areas_; }
  void AddArea(glm::vec2 min, glm::vec2 max) {
    if (!unseen_) areas_.push_back({min, max, {}, true});
  }
  /// Notes a mark the screens draw of their own (not a widget) as `id`.
  void PlaceMark(const std::string& id, glm::vec2 min, glm::vec2 max, const std::string& shows);
  /// Where this frame's held buttons are; each area's `text` is the button's id.
  const std::vector<Area>& holdAreas() const { return holdAreas_; }
  /// Where each widget was drawn this frame, by id (window units); the
  /// options of an open list are `ID#N`.
  const std::unordered_map<std::string, Area>& placed() const { return placed_; }
  /// The control (or `ID#N` option) that had the keyboard focus this frame.
  const std::string& focused() const { return focus_; }

 private:
  void Draw(Widget& w);
  void Flow(const std::vector<Widget*>& shown, bool oneLine);
  void Stack(const Widget& panel, const std::vector<Widget*>& children);
  /// Lays `w` out as if shown, for its room alone: nothing of it is seen,
  /// placed or touched.
  void Unseen(Widget& w);
  float NaturalWidth(const Widget& w) const;
  void Label(Widget& w);
  void Button(Widget& w);
  void Input(Widget& w);
  void DropDown(Widget& w);
  void Slider(Widget& w);
  void Picture(Widget& w);
  void Chart(const Widget& w);
  void Group(Widget& w);
  void Caption(const Widget& w);
  void ItemArea();
  /// Notes and rings the item just drawn when it has the keyboard focus.
  void Focus(const std::string& id);
  /// Notes where the item just drawn as `id` lies and what it shows.
  void Place(const std::string& id, const std::string& shows);

  /// A control's action, run at the next frame's control point (see
  /// UiModel::QueueAction): never while the frame is drawn.
  void Act(std::function<void()> action) { ui_->QueueAction(std::move(action)); }

  UiTheme& theme_;
  ImageTextures& images_;
  UiModel* ui_ = nullptr;  ///< the model of the frame being drawn
  std::unordered_map<std::string, std::vector<Widget*>> children_;
  const UiModel* indexedUi_ = nullptr;   ///< the model `children_` indexes
  std::size_t indexedWidgets_ = 0;       ///< its widgets then
  const Widget* indexedLast_ = nullptr;  ///< and the last of them
  // The shown children of each panel being drawn, one list a level of
  // nesting; a deque so that a deeper level never moves a shallower one.
  std::deque<std::vector<Widget*>> shownLists_;
  std::size_t depth_ = 0;
  std::string option_;                                  // an open list's option id, built in place
  std::unordered_map<std::string, unsigned> held_;      // button id → its ImGui id while pressed
  std::unordered_map<std::string, float> groupHeight_;  // last frame's, for groups pushed to the bottom
  std::vector<Area> areas_;
  std::vector<Area> holdAreas_;
  std::unordered_map<std::string, Area> placed_;
  std::string focus_;
  bool inFlow_ = false;     // drawing the children of a flow: each at its own width
  float lineRoom_ = -1.0f;  // the width a `line` text of a one-line flow gets (-1: its own)
  bool inCell_ = false;     // drawing in a cell of a row or grid: labels cut to their room
  bool unseen_ = false;     // laying out a hidden child of a stack: nothing placed or touched
  EllipsisText fit_;
  CountUp count_;
};

}  // namespace fc
