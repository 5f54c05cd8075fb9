#pragma once

#include <glm/vec2.hpp>

#include "engine/Part.h"

namespace fc {

class SceneObject;
class PhysicsWorld;

/// A hinge between this object's rigid body and `joinedTo` (or the
/// world when that is nullptr), turning about `anchor`. Angles are in
/// degrees, measured from the place the joint was made in, and positive in
/// the sense of `axis` (+1 counter-clockwise seen from above, -1 clockwise:
/// a right flipper mirrors a left one with the same limits and targets).
///
/// With `driven` the joint is driven to `spring.targetAngle`: every
/// physics step it applies the torque
///   kTorquePerUnit × (strength × (target − angle in radians) − damping × angular speed)
/// so a flipper of the tables' inertia with spring 10000 and damper 150
/// snaps over in a few hundredths of a second. With `limited` the angle
/// stays in [limits.min, limits.max]. The fields may change every frame.
class Hinge : public Part {
 public:
  /// Box2D torque per unit of spring strength × radian.
  static constexpr float kTorquePerUnit = 1.0f;

  SceneObject* joinedTo = nullptr;
  glm::vec2 anchor{0.0f, 0.0f};  ///< in this object's local coordinates
  float axis = 1.0f;             ///< +1 or -1, the positive turning sense
  bool driven = false;
  struct Spring {
    float strength = 0.0f;
    float damping = 0.0f;
    float targetAngle = 0.0f;  ///< degrees
  } spring;
  bool limited = false;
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
  void* joint_ = nullptr;  ///< the physics library's joint (engine physics files only)
  // The limits last given to the joint: unchanged ones cost a step nothing.
  bool limitsGiven_ = false;
  bool givenLimited_ = false;
  float givenAxis_ = 0.0f;
  Limits givenLimits_;
};

}  // namespace fc
