#include "engine/PhysicsWorld.h"

#include "engine/PhysicsWorldImpl.h"

#include <chrono>

namespace fc {

using physics_detail::AsBody;
using physics_detail::AsFixture;
using physics_detail::AsJoint;
using physics_detail::BodyOf;
using physics_detail::Erase;
using physics_detail::kDegToRad;
using physics_detail::Planar;
using physics_detail::ToB2;
using physics_detail::Yaw;

namespace physics_detail {
extern const bool kPhysicsTimersReplaced;  // engine/PhysicsTimers.cpp
}

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>(events_)) {
  impl_->timersReplaced = physics_detail::kPhysicsTimersReplaced;
}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::SetGravity(glm::vec2 g) { impl_->world.SetGravity(ToB2(g)); }
glm::vec2 PhysicsWorld::gravity() const {
  b2Vec2 g = impl_->world.GetGravity();
  return {g.x, g.y};
}

void PhysicsWorld::NoteRemoval() { impl_->removalPending = true; }

std::size_t PhysicsWorld::bodyCount() const {
  std::size_t n = 0;
  for (const Body* rb : impl_->bodies) n += rb->body_ ? 1 : 0;
  for (const Shape* c : impl_->shapes) n += c->ownBody_ ? 1 : 0;
  return n;
}

void PhysicsWorld::TakeEvents(std::vector<ContactEvent>& into) {
  into.clear();
  into.swap(events_);
}

// --- registration ---

void PhysicsWorld::Register(Body& rb) {
  impl_->maybeChanged = true;
  impl_->bodies.push_back(&rb);
  impl_->pendingBodies.push_back(&rb);
}
void PhysicsWorld::Register(Shape& c) {
  impl_->shapes.push_back(&c);
  impl_->pendingShapes.push_back(&c);
}
void PhysicsWorld::Register(Hinge& h) {
  impl_->maybeChanged = true;
  impl_->hinges.push_back(&h);
  impl_->pendingHinges.push_back(&h);
}

void PhysicsWorld::Unregister(Body& rb) {
  impl_->maybeChanged = true;
  Erase(impl_->bodies, &rb);
  Erase(impl_->moving, &rb);
  Erase(impl_->pendingBodies, &rb);
  if (!rb.body_) return;
  b2Body* body = AsBody(rb.body_);
  rb.body_ = nullptr;
  impl_->Freeing(rb.object(), [&] { impl_->world.DestroyBody(body); });
}

void PhysicsWorld::Unregister(Shape& c) {
  Erase(impl_->shapes, &c);
  Erase(impl_->pendingShapes, &c);
  impl_->Freeing(c.object(), [&] {
    if (c.ownBody_) {
      impl_->world.DestroyBody(AsBody(c.ownBody_));  // its fixture goes with it
      c.ownBody_ = nullptr;
    } else if (c.fixture_) {
      b2Fixture* f = AsFixture(c.fixture_);
      b2Body* body = f->GetBody();
      body->DestroyFixture(f);
      if (Body* rb = BodyOf(body)) impl_->ApplyMass(*rb);
    }
  });
  c.fixture_ = nullptr;
}

void PhysicsWorld::Unregister(Hinge& h) {
  Erase(impl_->hinges, &h);
  Erase(impl_->pendingHinges, &h);
  if (h.joint_) impl_->world.DestroyJoint(AsJoint(h.joint_));
  h.joint_ = nullptr;
}

void PhysicsWorld::SetShown(Body& rb, bool active) {
  impl_->maybeChanged = true;
  if (!rb.body_) return;
  SceneObject& o = rb.object();
  if (active && !o.removed()) {
    AsBody(rb.body_)->SetTransform(ToB2(Planar(o)), Yaw(o));
    rb.lastCopied_ = Planar(o);
    AsBody(rb.body_)->SetEnabled(true);
  } else {
    AsBody(rb.body_)->SetEnabled(false);
  }
}

void PhysicsWorld::SetShown(Shape& c, bool active) {
  if (c.ownBody_) AsBody(c.ownBody_)->SetEnabled(active && !c.object().removed());
}

// --- the step ---

void PhysicsWorld::Impl::ApplyFields(Body& rb, bool all) {
  b2Body* b = AsBody(rb.body_);
  if (all || rb.type != rb.builtType_) {
    b->SetType(ToB2(rb.builtType_ = rb.type));
    ApplyMass(rb);
  }
  if (rb.mass != rb.builtMass_) ApplyMass(rb);
  if (all || rb.linearDamping != rb.builtLinearDamping_) b->SetLinearDamping(rb.builtLinearDamping_ = rb.linearDamping);
  if (all || rb.angularDamping != rb.builtAngularDamping_)
    b->SetAngularDamping(rb.builtAngularDamping_ = rb.angularDamping);
  if (all || rb.gravityScale != rb.builtGravityScale_) b->SetGravityScale(rb.builtGravityScale_ = rb.gravityScale);
  if (all || rb.bullet != rb.builtBullet_) b->SetBullet(rb.builtBullet_ = rb.bullet);
  if (all || rb.fixedRotation != rb.builtFixedRotation_) b->SetFixedRotation(rb.builtFixedRotation_ = rb.fixedRotation);
}

void PhysicsWorld::Impl::Sync(Body& rb) {
  b2Body* b = AsBody(rb.body_);
  if (!b) return;
  SceneObject& o = rb.object();
  if (o.removed()) {
    if (b->IsEnabled()) b->SetEnabled(false);
    return;
  }
  if (!rb.FieldsAsBuilt()) ApplyFields(rb, false);
  if (Planar(o) != rb.lastCopied_) {  // moved by hand since the last step
    b->SetTransform(ToB2(Planar(o)), b->GetAngle());
    b->SetAwake(true);
    rb.lastCopied_ = Planar(o);
  }
}

void PhysicsWorld::Impl::GiveLimits(Hinge& h) {
  b2RevoluteJoint* j = AsJoint(h.joint_);
  if (!j) return;
  const float s = h.axis < 0.0f ? -1.0f : 1.0f;
  // Only this gives the joint its limits: while the fields are as they
  // were last given, the joint still has them.
  const bool asGiven = h.limitsGiven_ && h.limited == h.givenLimited_ &&
                       (!h.limited || (h.limits.min == h.givenLimits_.min && h.limits.max == h.givenLimits_.max &&
                                       h.axis == h.givenAxis_));
  if (!asGiven) {
    if (h.limited) {
      float lo = s * h.limits.min * kDegToRad, hi = s * h.limits.max * kDegToRad;
      if (lo > hi) std::swap(lo, hi);
      if (j->GetLowerLimit() != lo || j->GetUpperLimit() != hi) j->SetLimits(lo, hi);
    }
    if (j->IsLimitEnabled() != h.limited) j->EnableLimit(h.limited);
    h.limitsGiven_ = true;
    h.givenLimited_ = h.limited;
    h.givenLimits_ = h.limits;
    h.givenAxis_ = h.axis;
  }
}

void PhysicsWorld::Impl::Drive(Hinge& h) {
  b2RevoluteJoint* j = AsJoint(h.joint_);
  if (!j || !h.driven) return;
  const float s = h.axis < 0.0f ? -1.0f : 1.0f;
  const float angle = s * j->GetJointAngle();
  const float speed = s * j->GetJointSpeed();
  const float torque = Hinge::kTorquePerUnit *
                       (h.spring.strength * (h.spring.targetAngle * kDegToRad - angle) - h.spring.damping * speed);
  j->GetBodyB()->ApplyTorque(s * torque, true);
  if (j->GetBodyA()->GetType() == b2_dynamicBody) j->GetBodyA()->ApplyTorque(-s * torque, true);
}

void PhysicsWorld::Step(float dt) {
  StepKeepingTurns(dt);
  CopyTurns();
}

void PhysicsWorld::StepKeepingTurns(float dt) {
  ++stepsTaken_;
  if (!timed) return StepUntimed(dt);
  const auto start = std::chrono::steady_clock::now();
  StepUntimed(dt);
  stepSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void PhysicsWorld::StepUntimed(float dt) {
  Impl& m = *impl_;
  if (!m.pendingBodies.empty() || !m.pendingShapes.empty() || !m.pendingHinges.empty()) BuildPending();
  // Only game code changes a body's fields, moves an object by hand or
  // sets a hinge's limits, and between most steps none runs. When some
  // may have, nearly always every body is still as the last step left it:
  // asked here, without a call for each.
  if (m.maybeChanged) {
    m.maybeChanged = false;
    m.moving.clear();
    for (Body* rb : m.bodies) {
      if (rb->body_ && (rb->object().removed() || !rb->FieldsAsBuilt() || Planar(rb->object()) != rb->lastCopied_))
        m.Sync(*rb);
      const b2Body* b = AsBody(rb->body_);
      if (b && b->GetType() != b2_staticBody && b->IsEnabled()) m.moving.push_back(rb);
    }
    for (Hinge* h : m.hinges) m.GiveLimits(*h);
  }
  // Shapes without a Body never move and are switched off when hidden:
  // the step only looks at them after a removal, to switch off the removed.
  if (m.removalPending) {
    m.removalPending = false;
    for (Shape* c : m.shapes)
      if (c->ownBody_ && c->object().removed() && AsBody(c->ownBody_)->IsEnabled())
        AsBody(c->ownBody_)->SetEnabled(false);
  }
  for (Hinge* h : m.hinges) m.Drive(*h);
  m.world.Step(dt, velocityIterations, positionIterations);
  // A body is made, switched on or off or changes its type only before the
  // step, by game code, after which the list of moving ones was made again.
  for (Body* rb : m.moving) {
    const b2Body* b = AsBody(rb->body_);
    SceneObject& o = rb->object();
    const b2Vec2 p = b->GetPosition();
    o.position.x = p.x;
    o.position.y = p.y;
    rb->lastCopied_ = {p.x, p.y};
  }
  m.turnsPending = true;
}

void PhysicsWorld::CopyTurns() {
  Impl& m = *impl_;
  m.maybeChanged = true;  // game code runs after a copy
  if (!m.turnsPending) return;
  m.turnsPending = false;
  // A body is switched off or its object removed only by game code, which
  // runs after a copy: a body not moving now had its last turn copied.
  for (Body* rb : m.moving) {
    const b2Body* b = AsBody(rb->body_);
    SceneObject& o = rb->object();
    // The same turn makes the same rotation: only a new one is converted
    // (a rotation set by hand since is still put back).
    const float angle = b->GetAngle();
    if (angle == rb->copiedAngle_ && o.rotation == rb->copiedRotation_) continue;
    o.rotation = glm::angleAxis(angle, glm::vec3(0.0f, 0.0f, 1.0f));
    rb->copiedAngle_ = angle;
    rb->copiedRotation_ = o.rotation;
  }
}

}  // namespace fc
