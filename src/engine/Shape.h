#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/Part.h"

namespace fc {

class PhysicsWorld;

/// The shape of an object on the table plane, in the object's local
/// coordinates (its position is the origin). A sensor reports entry and
/// exit but does not collide (a Box2D sensor).
///
/// The fixture is made when the object wakes, on the object's Body, or
/// on a static body of the shape's own when the object has none. The
/// shape fields are read then; set them right after attaching. A shape
/// without a Body stays where its object was when it woke (the physics
/// step never looks at it again): what moves needs a Body, kinematic if
/// it is moved by hand.
class Shape : public Part {
 public:
  enum class Form { Circle, Box, Polygon, Chain };
  Form form = Form::Box;
  float radius = 0.5f;                ///< Circle
  glm::vec2 halfExtents{0.5f, 0.5f};  ///< Box
  float boxAngle = 0.0f;              ///< Box: rotation in radians about the offset
  /// Polygon (convex, 3 to 8 points) or Chain (a polyline, at least 2
  /// points). A chain collides on one side only, the right of its direction
  /// of travel: a clockwise loop keeps the ball inside it.
  std::vector<glm::vec2> points;
  bool loop = false;  ///< Chain: closed loop
  glm::vec2 offset{0.0f, 0.0f};
  bool sensor = false;
  float friction = 0.2f;
  float restitution = 0.3f;
  float density = 1.0f;
  /// Shapes of one pass group never touch one another (empty: no group).
  /// A bat and the guide its pivot stands on never meet in play, yet their
  /// bounds overlap all the time: without a group the physics would test
  /// them for a hit at every step.
  std::string passGroup;

  void OnAttached() override;
  void OnShownChanged(bool active) override;
  void OnDetached() override;

 private:
  friend class PhysicsWorld;
  PhysicsWorld& world() const;
  // The physics library's fixture and, for a shape without a Body, its own
  // static body: only the engine's physics files look inside them.
  void* fixture() const;
  void* fixture_ = nullptr;
  void* ownBody_ = nullptr;  ///< the static body of a shape without Body
  bool detached_ = false;
};

}  // namespace fc
