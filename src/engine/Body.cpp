/*
 * Game-side access to one Box2D body, which the physics world builds on demand. Each accessor goes
 * through body(), so the first call after attaching can trigger the build. When there is no body,
 * reads give zero or the object's own place, and forces and velocities are dropped.
 */
#include "engine/Body.h"

#include <box2d/box2d.h>
#include <glm/geometric.hpp>

#include "engine/SceneObject.h"
#include "engine/PhysicsWorldImpl.h"
#include "engine/Scene.h"

namespace fc {

using physics_detail::AsBody;

PhysicsWorld& Body::world() const { return scene().physics(); }

void Body::OnAttached() { world().Register(*this); }
void Body::OnShownChanged(bool active) { world().SetShown(*this, active); }
void Body::OnDetached() {
  // Set before unregistering, so a later body() call cannot ask for a new build.
  detached_ = true;
  world().Unregister(*this);
}

void* Body::body() const {
  if (!body_ && !detached_) world().BuildPending(&object());
  return body_;
}

glm::vec2 Body::velocity() const {
  b2Body* b = AsBody(body());
  if (!b) return {0.0f, 0.0f};
  b2Vec2 v = b->GetLinearVelocity();
  return {v.x, v.y};
}

void Body::SetVelocity(glm::vec2 v) {
  if (b2Body* b = AsBody(body())) b->SetLinearVelocity({v.x, v.y});
}

float Body::angularVelocity() const {
  b2Body* b = AsBody(body());
  return b ? b->GetAngularVelocity() : 0.0f;
}

void Body::SetAngularVelocity(float w) {
  if (b2Body* b = AsBody(body())) b->SetAngularVelocity(w);
}

void Body::ApplyForce(glm::vec2 f) {
  if (b2Body* b = AsBody(body())) b->ApplyForceToCenter({f.x, f.y}, true);
}

void Body::Push(glm::vec2 j) {
  if (b2Body* b = AsBody(body())) b->ApplyLinearImpulseToCenter({j.x, j.y}, true);
}

void Body::Blast(glm::vec2 centre, float strength, float radius) {
  b2Body* b = AsBody(body());
  if (!b || radius <= 0.0f) return;
  const b2Vec2 c = b->GetWorldCenter();
  const glm::vec2 d = glm::vec2(c.x, c.y) - centre;
  const float distance = glm::length(d);
  // At the centre itself there is no direction to push in.
  if (distance >= radius || distance <= 1e-6f) return;
  // Linear falloff: with strength 100 and radius 4, a body 1 unit away gets a force of 75, one 3
  // units away 25.
  ApplyForce(d / distance * (strength * (1.0f - distance / radius)));
}

void Body::SetPosition(glm::vec2 p) {
  SceneObject& o = object();
  o.position.x = p.x;
  o.position.y = p.y;
  // This move reaches Box2D below, so it is recorded as copied, not as one made by hand.
  lastCopied_ = p;
  if (b2Body* b = AsBody(body())) {
    b->SetTransform({p.x, p.y}, b->GetAngle());
    // SetTransform does not wake a sleeping body, which would then hang at the new place.
    b->SetAwake(true);
  }
}

glm::vec2 Body::position() const {
  if (b2Body* b = AsBody(body())) return {b->GetPosition().x, b->GetPosition().y};
  return {object().position.x, object().position.y};
}

float Body::rotation() const {
  b2Body* b = AsBody(body());
  return b ? b->GetAngle() : 0.0f;
}

}  // namespace fc
