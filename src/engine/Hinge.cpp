/*
 * Ties a hinge to the scene's physics world and reads its joint back in degrees, signed by the
 * axis.
 */
#include "engine/Hinge.h"

#include <box2d/box2d.h>

#include "engine/SceneObject.h"
#include "engine/PhysicsWorldImpl.h"
#include "engine/Scene.h"

namespace fc {

using physics_detail::AsJoint;

namespace {
constexpr float kRadToDeg = 57.29577951308232f;
}

PhysicsWorld& Hinge::world() const { return scene().physics(); }

void Hinge::OnAttached() { world().Register(*this); }
void Hinge::OnDetached() { world().Unregister(*this); }

float Hinge::angle() const {
  // With axis -1, a Box2D angle of -0.5 radians reads as about +28.6 degrees.
  const float s = axis < 0.0f ? -1.0f : 1.0f;
  return joint_ ? s * AsJoint(joint_)->GetJointAngle() * kRadToDeg : 0.0f;
}

float Hinge::velocity() const {
  const float s = axis < 0.0f ? -1.0f : 1.0f;
  return joint_ ? s * AsJoint(joint_)->GetJointSpeed() * kRadToDeg : 0.0f;
}

}  // namespace fc
