#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/window/WidgetPainter.h"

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
/// the input until it is hidden; with several, the last made is on top.
/// Long screens scroll with the wheel or by dragging.
class ScreenPainter {
 public:
  ScreenPainter(UiTheme& theme, ImageTextures& images) : theme_(theme), widgets_(theme, images) {}

  /// Draws the model; call inside an ImGui frame. `display` in window units.
  void Draw(UiModel& ui, glm::vec2 display);
  /// True when the point (window units, origin top-left) was on a control,
  /// an opaque panel or behind a question in the last drawn frame.
  bool IsOverUi(glm::vec2 p) const;
  /// Where a widget was drawn in the last frame (window units); nullptr
  /// when it was not drawn.
  const WidgetPainter::Area* WhereIs(const std::string& id) const;

 private:
  void Screen(Widget& panel, glm::vec2 display, bool takesInput);
  void Dimmer(glm::vec2 display);

  UiTheme& theme_;
  WidgetPainter widgets_;
  std::vector<WidgetPainter::Area> lastAreas_;
  std::unordered_map<std::string, WidgetPainter::Area> lastPlaced_;
};

}  // namespace fc
