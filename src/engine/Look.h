#pragma once

#include <string>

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
  float height = 0.3f;  ///< extrusion above the table, in world units
  float sizeX = 1.0f, sizeY = 1.0f;  ///< footprint when the object has no shape
};

}  // namespace fc
