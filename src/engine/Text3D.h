#pragma once

#include <string>

#include "engine/Colour.h"
#include "engine/Part.h"

namespace fc {

/// A text drawn in the 3D scene at its object's position.
class Text3D : public Part {
 public:
  std::string text;
  Colour colour = Colour::White();
  float size = 1.0f;
  bool flashing = false;  ///< drawn blinking (the "flashing" templates)
  /// An event's big call: drawn large across the table, not at its object.
  bool call = false;
};

}  // namespace fc
