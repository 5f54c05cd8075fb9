#pragma once

#include "engine/Part.h"

namespace fc {

/// A view of the scene from its object's position and rotation. The window
/// draws through the first camera whose object is active.
class Camera : public Part {
 public:
  float fieldOfViewDegrees = 55.0f;
  float nearPlane = 0.1f;
  float farPlane = 200.0f;
  /// Turned and moved by the player (the mouse camera): the window keeps
  /// its field of view as it is and leaves the mouse to it.
  bool steered = false;
};

}  // namespace fc
