/*
 * Registers a collider with the physics world while it is attached and asks for its fixture on
 * first use.
 */
#include "engine/Collider.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace fc {

PhysicsWorld& Collider::world() const { return scene().physics(); }

void Collider::OnAttached() { world().Register(*this); }
void Collider::OnActiveChanged(bool active) { world().SetActive(*this, active); }
void Collider::OnDetached() {
  // Marked first, so fixture() no longer requests a build.
  detached_ = true;
  world().Unregister(*this);
}

b2Fixture* Collider::fixture() const {
  if (!fixture_ && !detached_) world().BuildPending(&gameObject());
  return fixture_;
}

}  // namespace fc
