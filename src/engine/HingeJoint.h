#pragma once

#include <glm/vec2.hpp>

#include "engine/Component.h"

class b2RevoluteJoint;

namespace fc {

class GameObject;
class PhysicsWorld;

/// A hinge between this object's rigid body and `connectedBody` (or the
/// world when that is nullptr), turning about `anchor`. Angles are in
/// degrees, measured from the place the joint was made in, and positive in
/// the sense of `axis` (+1 counter-clockwise seen from above, -1 clockwise:
/// a right flipper mirrors a left one with the same limits and targets).
///
/// With `useSpring` the joint is driven to `spring.targetPosition`: every
/// physics step it applies the torque
///   kTorquePerUnit × (spring × (target − angle in radians) − damper × angular speed)
/// so a flipper of the tables' inertia with spring 10000 and damper 150
/// snaps over in a few hundredths of a second. With `useLimits` the angle
/// stays in [limits.min, limits.max]. The fields may change every frame.
class HingeJoint : public Component {
 public:
  /// Box2D torque per unit of spring strength × radian.
  static constexpr float kTorquePerUnit = 1.0f;

  GameObject* connectedBody = nullptr;
  glm::vec2 anchor{0.0f, 0.0f};  ///< in this object's local coordinates
  float axis = 1.0f;             ///< +1 or -1, the positive turning sense
  bool useSpring = false;
  struct Spring {
    float spring = 0.0f;
    float damper = 0.0f;
    float targetPosition = 0.0f;  ///< degrees
  } spring;
  bool useLimits = false;
  struct Limits {
    float min = 0.0f;  ///< degrees
    float max = 0.0f;  ///< degrees
  } limits;

  /// The joint angle in degrees (0 before the joint is made).
  float angle() const;
  /// Angular speed of the joint in degrees per second.
  float velocity() const;

  void OnAttached() override;
  void OnDetached() override;

 private:
  friend class PhysicsWorld;
  PhysicsWorld& world() const;
  b2RevoluteJoint* joint_ = nullptr;
};

}  // namespace fc
