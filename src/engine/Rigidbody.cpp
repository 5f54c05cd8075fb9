/*
 * Forwards motion calls to the part's Box2D body, which may be made on demand: body() asks the
 * physics world to build what is pending for this object when there is none yet. Attaching,
 * activity changes and detaching are reported to that world. Without a body, the velocity and
 * rotation getters give zero, position() gives the object's own place, and forces and velocities
 * are dropped.
 */
#include "engine/Rigidbody.h"

#include <box2d/box2d.h>
#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace fc {

PhysicsWorld& Rigidbody::world() const { return scene().physics(); }

void Rigidbody::OnAttached() { world().Register(*this); }
void Rigidbody::OnActiveChanged(bool active) { world().SetActive(*this, active); }
void Rigidbody::OnDetached() {
  // Set before Unregister, so that body() no longer asks for a build from here on.
  detached_ = true;
  world().Unregister(*this);
}

b2Body* Rigidbody::body() const {
  if (!body_ && !detached_) world().BuildPending(&gameObject());
  return body_;
}

glm::vec2 Rigidbody::velocity() const {
  b2Body* b = body();
  if (!b) return {0.0f, 0.0f};
  b2Vec2 v = b->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody::SetVelocity(glm::vec2 v) {
  if (b2Body* b = body()) b->SetLinearVelocity({v.x, v.y});
}

float Rigidbody::angularVelocity() const {
  b2Body* b = body();
  return b ? b->GetAngularVelocity() : 0.0f;
}

void Rigidbody::SetAngularVelocity(float w) {
  if (b2Body* b = body()) b->SetAngularVelocity(w);
}

void Rigidbody::AddForce(glm::vec2 f) {
  if (b2Body* b = body()) b->ApplyForceToCenter({f.x, f.y}, true);
}

void Rigidbody::AddImpulse(glm::vec2 j) {
  if (b2Body* b = body()) b->ApplyLinearImpulseToCenter({j.x, j.y}, true);
}

void Rigidbody::AddExplosionForce(float strength, glm::vec2 centre, float radius) {
  b2Body* b = body();
  if (!b || radius <= 0.0f) return;
  const b2Vec2 c = b->GetWorldCenter();
  const glm::vec2 d = glm::vec2(c.x, c.y) - centre;
  const float distance = glm::length(d);
  // At the centre itself there is no direction to push in.
  if (distance >= radius || distance <= 1e-6f) return;
  // The push weakens linearly with distance: strength 100, radius 4 and distance 1 give 100 * (1 -
  // 0.25) = 75, away from the centre.
  AddForce(d / distance * (strength * (1.0f - distance / radius)));
}

void Rigidbody::SetPosition(glm::vec2 p) {
  GameObject& o = gameObject();
  o.position.x = p.x;
  o.position.y = p.y;
  lastCopied_ = p;
  if (b2Body* b = body()) {
    b->SetTransform({p.x, p.y}, b->GetAngle());
    // SetTransform does not wake a sleeping body, which would otherwise hang still at its new
    // place.
    b->SetAwake(true);
  }
}

glm::vec2 Rigidbody::position() const {
  if (b2Body* b = body()) return {b->GetPosition().x, b->GetPosition().y};
  return {gameObject().position.x, gameObject().position.y};
}

float Rigidbody::rotation() const {
  b2Body* b = body();
  return b ? b->GetAngle() : 0.0f;
}

}  // namespace fc
