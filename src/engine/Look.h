#pragma once

#include <string>
#include <vector>

#include "engine/Colour.h"
#include "engine/Part.h"

namespace fc {

/// How an object is drawn: a simple mesh kind sized by the object's
/// shape (or `size`), with a material colour.
class Look : public Part {
 public:
  bool enabled = true;
  Colour colour = Colour::White();
  /// "box", "cylinder", "sphere", "plane", "wall", "bat", "stumps" ... ; the
  /// window picks the shape, the scene data names it.
  std::string mesh = "box";
  float height = 0.3f;               ///< extrusion above the table, in world units
  float sizeX = 1.0f, sizeY = 1.0f;  ///< footprint when the object has no shape

  /// A short label on the object's cap ("6", "Wd"), so each kind of target
  /// reads at a glance. A cap whose colour tells its state can carry
  /// another label for each such colour (`marks`): the first whose colour
  /// is the current one is shown instead.
  struct ColourMark {
    Colour colour;
    std::string mark;
  };
  std::string mark;
  std::vector<ColourMark> marks;
  /// When the ball last hit the object, in game seconds (negative: never),
  /// so its cap can flash.
  double hitAt = -1.0;

  /// The label to show now.
  const std::string& MarkNow() const {
    for (const ColourMark& m : marks)
      if (m.colour == colour) return m.mark;
    return mark;
  }
};

}  // namespace fc
