/*
 * Registers a shape with its scene's physics world while attached, and asks that world to build a
 * missing fixture when one is requested.
 */
#include "engine/Shape.h"

#include "engine/SceneObject.h"
#include "engine/PhysicsWorldImpl.h"
#include "engine/Scene.h"

namespace fc {

PhysicsWorld& Shape::world() const { return scene().physics(); }

void Shape::OnAttached() { world().Register(*this); }
void Shape::OnShownChanged(bool active) { world().SetShown(*this, active); }
void Shape::OnDetached() {
  // Set before Unregister, so fixture() no longer triggers a build.
  detached_ = true;
  world().Unregister(*this);
}

void* Shape::fixture() const {
  if (!fixture_ && !detached_) world().BuildPending(&object());
  return fixture_;
}

}  // namespace fc
