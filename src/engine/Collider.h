#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/Component.h"

namespace fc {

/// The shape of an object on the table plane, in the object's local
/// coordinates (its position is the origin). A trigger reports entry and
/// exit but does not collide.
class Collider : public Component {
 public:
  enum class Shape { Circle, Box, Polygon, Chain };
  Shape shape = Shape::Box;
  float radius = 0.5f;                 ///< Circle
  glm::vec2 halfExtents{0.5f, 0.5f};   ///< Box
  float boxAngle = 0.0f;               ///< Box: rotation in radians about the offset
  std::vector<glm::vec2> points;       ///< Polygon (convex, <= 8) or Chain (polyline)
  bool loop = false;                   ///< Chain: closed loop
  glm::vec2 offset{0.0f, 0.0f};
  bool isTrigger = false;
  float friction = 0.2f;
  float restitution = 0.3f;
  float density = 1.0f;
};

}  // namespace fc
