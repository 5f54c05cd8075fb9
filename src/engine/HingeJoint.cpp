/*
 * Registers the hinge with the physics world and converts the joint's radians to signed degrees;
 * without a joint both readings are 0.
 */
#include "engine/HingeJoint.h"

#include <box2d/box2d.h>

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace fc {

namespace {
constexpr float kRadToDeg = 57.29577951308232f;
}

PhysicsWorld& HingeJoint::world() const { return scene().physics(); }

void HingeJoint::OnAttached() { world().Register(*this); }
void HingeJoint::OnDetached() { world().Unregister(*this); }

float HingeJoint::angle() const {
  const float s = axis < 0.0f ? -1.0f : 1.0f;
  return joint_ ? s * joint_->GetJointAngle() * kRadToDeg : 0.0f;
}

float HingeJoint::velocity() const {
  // With axis -1, a joint speed of 2 radians per second reads as about -114.6.
  const float s = axis < 0.0f ? -1.0f : 1.0f;
  return joint_ ? s * joint_->GetJointSpeed() * kRadToDeg : 0.0f;
}

}  // namespace fc
