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
};

}  // namespace fc
