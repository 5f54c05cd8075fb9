#pragma once

// The inside of PhysicsWorld, shared by its two source files. Not for use
// outside the engine's physics.

#include <algorithm>
#include <cmath>
#include <vector>

#include <box2d/box2d.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/HingeJoint.h"
#include "engine/PhysicsWorld.h"
#include "engine/Rigidbody.h"

namespace fc {

namespace physics_detail {

inline constexpr float kDegToRad = 0.017453292519943295f;

inline b2Vec2 ToB2(glm::vec2 v) { return {v.x, v.y}; }
inline glm::vec2 Planar(const GameObject& o) { return {o.position.x, o.position.y}; }
/// The object's turn about z (the only one the table plane knows).
inline float Yaw(const GameObject& o) { return 2.0f * std::atan2(o.rotation.z, o.rotation.w); }

inline Collider* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider*>(f->GetUserData().pointer); }
inline Rigidbody* RigidbodyOf(b2Body* b) { return reinterpret_cast<Rigidbody*>(b->GetUserData().pointer); }

inline b2BodyType ToB2(Rigidbody::Type t) {
  switch (t) {
    case Rigidbody::Type::Static: return b2_staticBody;
    case Rigidbody::Type::Kinematic: return b2_kinematicBody;
    case Rigidbody::Type::Dynamic: return b2_dynamicBody;
  }
  return b2_dynamicBody;
}

template <class T>
inline void Erase(std::vector<T*>& v, const T* x) {
  v.erase(std::remove(v.begin(), v.end(), x), v.end());
}


}  // namespace physics_detail

// This header is included by the physics sources alone.
using namespace physics_detail;

struct PhysicsWorld::Impl : b2ContactListener, b2DestructionListener {
  b2World world{b2Vec2(0.0f, -9.81f)};
  b2Body* ground = nullptr;
  std::vector<ContactEvent> events;
  std::vector<Rigidbody*> bodies;
  std::vector<Collider*> colliders;
  std::vector<HingeJoint*> hinges;
  std::vector<Rigidbody*> pendingBodies;
  std::vector<Collider*> pendingColliders;
  std::vector<HingeJoint*> pendingHinges;
  /// The object whose bodies or fixtures are being freed right now.
  const GameObject* dying = nullptr;

  Impl() {
    world.SetContactListener(this);
    world.SetDestructionListener(this);
    b2BodyDef def;
    ground = world.CreateBody(&def);
  }

  void BeginContact(b2Contact* c) override { Queue(c, true); }
  void EndContact(b2Contact* c) override { Queue(c, false); }
  void SayGoodbye(b2Joint* j) override {
    if (auto* h = reinterpret_cast<HingeJoint*>(j->GetUserData().pointer)) h->joint_ = nullptr;
  }
  void SayGoodbye(b2Fixture* f) override {
    if (Collider* c = ColliderOf(f)) c->fixture_ = nullptr;
  }

  void Queue(b2Contact* contact, bool begin) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Collider* ca = ColliderOf(fa);
    Collider* cb = ColliderOf(fb);
    if (!ca || !cb) return;
    const bool trigger = fa->IsSensor() || fb->IsSensor();
    // A sensor touch, or a touch that has just ended, may have no points:
    // then there is no normal either.
    b2WorldManifold wm;
    wm.normal.SetZero();
    const bool hasPoint = contact->GetManifold()->pointCount > 0;
    if (hasPoint) contact->GetWorldManifold(&wm);
    const glm::vec2 normal(wm.normal.x, wm.normal.y);  // from A towards B
    ContactEvent::Kind kind = trigger ? (begin ? ContactEvent::Kind::TriggerEnter : ContactEvent::Kind::TriggerExit)
                                      : (begin ? ContactEvent::Kind::CollisionEnter : ContactEvent::Kind::CollisionExit);
    auto tell = [&](Collider* self, Collider* other, b2Fixture* otherFixture, glm::vec2 n) {
      const GameObject& receiver = self->gameObject();
      if (receiver.destroyed() || &receiver == dying) return;
      ContactEvent e{kind, {}};
      e.collision.thisCollider = self;
      if (&other->gameObject() != dying) {
        e.collision.gameObject = &other->gameObject();
        e.collision.collider = other;
        e.collision.rigidbody = RigidbodyOf(otherFixture->GetBody());
      } else if (trigger) {
        return;  // a trigger event needs the other collider
      }
      e.collision.normal = n;
      if (hasPoint) {
        e.collision.point = {wm.points[0].x, wm.points[0].y};
        e.collision.separation = wm.separations[0];
      } else {
        e.collision.point = Planar(e.collision.gameObject ? *e.collision.gameObject : receiver);
      }
      events.push_back(e);
    };
    tell(cb, ca, fa, normal);
    tell(ca, cb, fb, -normal);
  }

  /// Before freeing an object's bodies: no queued event may point at it.
  void Scrub(const GameObject& o) {
    events.erase(std::remove_if(events.begin(), events.end(),
                                [&](const ContactEvent& e) { return &e.collision.thisCollider->gameObject() == &o; }),
                 events.end());
    for (ContactEvent& e : events)
      if (e.collision.gameObject == &o) {
        e.collision.gameObject = nullptr;
        e.collision.collider = nullptr;
        e.collision.rigidbody = nullptr;
      }
    events.erase(std::remove_if(events.begin(), events.end(),
                                [](const ContactEvent& e) {
                                  return !e.collision.collider && (e.kind == ContactEvent::Kind::TriggerEnter ||
                                                                   e.kind == ContactEvent::Kind::TriggerExit);
                                }),
                 events.end());
  }

  /// Runs `fn` (which frees Box2D things of `o`) with the contact rules for
  /// an object that is going away.
  template <class Fn>
  void Freeing(const GameObject& o, Fn fn) {
    Scrub(o);
    const GameObject* before = dying;
    dying = &o;
    fn();
    dying = before;
  }

  void BuildBody(Rigidbody& rb);
  void BuildFixture(Collider& c);
  void BuildJoint(HingeJoint& h);
  void ApplyMass(Rigidbody& rb);
  /// Passes the body's fields on to Box2D: those changed since, or all.
  void ApplyFields(Rigidbody& rb, bool all);
  void Sync(Rigidbody& rb);
  void Sync(Collider& c);
  void Drive(HingeJoint& h);
};

}  // namespace fc
