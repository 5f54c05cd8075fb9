#pragma once

#include <glm/ext/quaternion_float.hpp>
#include <glm/vec2.hpp>

#include "engine/Part.h"

namespace fc {

class PhysicsWorld;

/// A rigid body on the table plane. Set the fields right after attaching;
/// the Box2D body is made when the object wakes (or on the first call that
/// needs it), after the object's shapes, at the object's position and
/// its rotation about z. After every physics step the body's place is copied
/// to the object. Moving the object by hand teleports the body at the next
/// step. The body goes with the object; a hidden object's body is disabled.
///
/// Units: world units (the table is about 10 wide), seconds, and a mass in
/// the table's own units; impulses are mass times velocity.
class Body : public Part {
 public:
  enum class Type { Static, Kinematic, Dynamic };
  Type type = Type::Dynamic;
  /// Mass of the body; 0 or less keeps the mass of the shapes' density.
  float mass = 1.0f;
  float linearDamping = 0.0f;
  float angularDamping = 0.05f;
  float gravityScale = 1.0f;
  /// Continuous contact against moving bodies too (the ball).
  bool bullet = false;
  bool fixedRotation = false;

  glm::vec2 velocity() const;
  void SetVelocity(glm::vec2 v);
  /// Radians per second, counter-clockwise seen from above.
  float angularVelocity() const;
  void SetAngularVelocity(float radiansPerSecond);

  /// A force applied over the next physics step (not kept after it).
  void ApplyForce(glm::vec2 force);
  /// An instant change of momentum (mass times velocity), at the centre.
  void Push(glm::vec2 impulse);
  /// A force pushing the body away from `centre`: full strength at the
  /// centre, falling linearly to 0 at `radius` and beyond. Applied over the
  /// next physics step, like `ApplyForce`.
  void Blast(glm::vec2 centre, float strength, float radius);

  /// Moves the body (and its object) at once, keeping its velocity.
  void SetPosition(glm::vec2 p);
  glm::vec2 position() const;
  /// Rotation about z in radians.
  float rotation() const;

  void OnAttached() override;
  void OnShownChanged(bool active) override;
  void OnDetached() override;

 private:
  friend class PhysicsWorld;
  PhysicsWorld& world() const;
  /// The physics library's body, made on demand (only the engine's physics
  /// files look inside); nullptr once the object is gone.
  void* body() const;
  void* body_ = nullptr;
  bool detached_ = false;
  // What was last given to Box2D, to pass field changes on at the next step.
  Type builtType_ = Type::Dynamic;
  float builtMass_ = 0.0f, builtLinearDamping_ = 0.0f, builtAngularDamping_ = 0.0f, builtGravityScale_ = 0.0f;
  bool builtBullet_ = false, builtFixedRotation_ = false;
  /// Whether every field is as last given to Box2D (asked at every step).
  bool FieldsAsBuilt() const {
    return type == builtType_ && mass == builtMass_ && linearDamping == builtLinearDamping_ &&
           angularDamping == builtAngularDamping_ && gravityScale == builtGravityScale_ && bullet == builtBullet_ &&
           fixedRotation == builtFixedRotation_;
  }
  glm::vec2 lastCopied_{0.0f};
  // The turn last copied to the object, and the object's rotation it made:
  // an unchanged turn is not converted again (a sine and a cosine a step).
  float copiedAngle_ = 0.0f;
  glm::quat copiedRotation_{0.0f, 0.0f, 0.0f, 0.0f};
  // Where the body was first made: a world reset puts it back there.
  bool homeKept_ = false;
  glm::vec2 homePlace_{0.0f};
  glm::quat homeRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace fc
