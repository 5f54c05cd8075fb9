#pragma once

// The inside of PhysicsWorld, shared by its two source files. Not for use
// outside the engine's physics.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <box2d/box2d.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/Shape.h"
#include "engine/SceneObject.h"
#include "engine/Hinge.h"
#include "engine/PhysicsWorld.h"
#include "engine/Body.h"

namespace fc {

namespace physics_detail {

inline constexpr float kDegToRad = 0.017453292519943295f;

inline b2Vec2 ToB2(glm::vec2 v) { return {v.x, v.y}; }
inline glm::vec2 Planar(const SceneObject& o) { return {o.position.x, o.position.y}; }
/// The object's turn about z (the only one the table plane knows).
inline float Yaw(const SceneObject& o) { return 2.0f * std::atan2(o.rotation.z, o.rotation.w); }

// The parts keep the physics library's objects as opaque pointers, so that
// its types stay out of the headers behaviours include; these turn them back.
inline b2Body* AsBody(void* p) { return static_cast<b2Body*>(p); }
inline b2Fixture* AsFixture(void* p) { return static_cast<b2Fixture*>(p); }
inline b2RevoluteJoint* AsJoint(void* p) { return static_cast<b2RevoluteJoint*>(p); }

inline Shape* ShapeOf(b2Fixture* f) { return reinterpret_cast<Shape*>(f->GetUserData().pointer); }
inline Body* BodyOf(b2Body* b) { return reinterpret_cast<Body*>(b->GetUserData().pointer); }

inline b2BodyType ToB2(Body::Type t) {
  switch (t) {
    case Body::Type::Static: return b2_staticBody;
    case Body::Type::Kinematic: return b2_kinematicBody;
    case Body::Type::Dynamic: return b2_dynamicBody;
  }
  return b2_dynamicBody;
}

template <class T>
inline void Erase(std::vector<T*>& v, const T* x) {
  v.erase(std::remove(v.begin(), v.end(), x), v.end());
}

}  // namespace physics_detail

struct PhysicsWorld::Impl : b2ContactListener, b2DestructionListener {
  b2World world{b2Vec2(0.0f, -9.81f)};
  b2Body* ground = nullptr;
  bool removalPending = false;  ///< an object was removed since the last step (NoteRemoval)
  bool timersReplaced = false;  ///< the step reads no clock (engine/PhysicsTimers.cpp)
  bool turnsPending = false;    ///< steps have moved bodies whose turns are not copied yet
  /// Game code may have run since the last step (it runs only after a
  /// `CopyTurns`): the bodies' fields, their objects' places and the hinges'
  /// limits are looked at again before the next step. Between two steps
  /// with nothing told in between, they are as the last step left them.
  bool maybeChanged = true;
  /// The world's queue (`PhysicsWorld::events_`), kept when the world is made anew.
  std::vector<ContactEvent>& events;
  std::vector<Body*> bodies;
  /// The bodies a step can move (made, enabled, not static), in the order
  /// of `bodies`: made again with each look at the bodies (`maybeChanged`).
  std::vector<Body*> moving;
  std::vector<Shape*> shapes;
  std::vector<Hinge*> hinges;
  std::vector<Body*> pendingBodies;
  std::vector<Shape*> pendingShapes;
  std::vector<Hinge*> pendingHinges;
  /// The object whose bodies or fixtures are being freed right now.
  const SceneObject* dying = nullptr;
  /// The pass groups in the order first met; a group's index in the
  /// physics library is minus its place here, plus one.
  std::vector<std::string> passGroups;
  int16 PassGroupIndex(const std::string& group);

  explicit Impl(std::vector<ContactEvent>& queue) : events(queue) {
    world.SetContactListener(this);
    world.SetDestructionListener(this);
    b2BodyDef def;
    ground = world.CreateBody(&def);
  }

  void BeginContact(b2Contact* c) override { Queue(c, true); }
  void EndContact(b2Contact* c) override { Queue(c, false); }
  void SayGoodbye(b2Joint* j) override {
    if (auto* h = reinterpret_cast<Hinge*>(j->GetUserData().pointer)) h->joint_ = nullptr;
  }
  void SayGoodbye(b2Fixture* f) override {
    if (Shape* c = physics_detail::ShapeOf(f)) c->fixture_ = nullptr;
  }

  void Queue(b2Contact* contact, bool begin) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Shape* ca = physics_detail::ShapeOf(fa);
    Shape* cb = physics_detail::ShapeOf(fb);
    if (!ca || !cb) return;
    const bool sensor = fa->IsSensor() || fb->IsSensor();
    // A sensor touch, or a touch that has just ended, may have no points:
    // then there is no normal either.
    b2WorldManifold wm;
    wm.normal.SetZero();
    const bool hasPoint = contact->GetManifold()->pointCount > 0;
    if (hasPoint) contact->GetWorldManifold(&wm);
    const glm::vec2 normal(wm.normal.x, wm.normal.y);  // from A towards B
    ContactEvent::Kind kind = sensor ? (begin ? ContactEvent::Kind::SensorEnter : ContactEvent::Kind::SensorExit)
                                     : (begin ? ContactEvent::Kind::CollisionEnter : ContactEvent::Kind::CollisionExit);
    auto tell = [&](Shape* self, Shape* other, b2Fixture* otherFixture, glm::vec2 n) {
      const SceneObject& receiver = self->object();
      if (receiver.removed() || &receiver == dying) return;
      ContactEvent e{kind, {}};
      e.contact.ownShape = self;
      if (&other->object() != dying) {
        e.contact.object = &other->object();
        e.contact.shape = other;
        e.contact.body = physics_detail::BodyOf(otherFixture->GetBody());
      } else if (sensor) {
        return;  // a sensor event needs the other shape
      }
      e.contact.normal = n;
      if (hasPoint) {
        e.contact.point = {wm.points[0].x, wm.points[0].y};
        e.contact.separation = wm.separations[0];
      } else {
        e.contact.point = physics_detail::Planar(e.contact.object ? *e.contact.object : receiver);
      }
      events.push_back(e);
    };
    tell(cb, ca, fa, normal);
    tell(ca, cb, fb, -normal);
  }

  /// Before freeing an object's bodies: no queued event may point at it.
  void Scrub(const SceneObject& o) {
    events.erase(std::remove_if(events.begin(), events.end(),
                                [&](const ContactEvent& e) { return &e.contact.ownShape->object() == &o; }),
                 events.end());
    for (ContactEvent& e : events)
      if (e.contact.object == &o) {
        e.contact.object = nullptr;
        e.contact.shape = nullptr;
        e.contact.body = nullptr;
      }
    events.erase(std::remove_if(events.begin(), events.end(),
                                [](const ContactEvent& e) {
                                  return !e.contact.shape && (e.kind == ContactEvent::Kind::SensorEnter ||
                                                              e.kind == ContactEvent::Kind::SensorExit);
                                }),
                 events.end());
  }

  /// Runs `fn` (which frees Box2D things of `o`) with the contact rules for
  /// an object that is going away.
  template <class Fn>
  void Freeing(const SceneObject& o, Fn fn) {
    Scrub(o);
    const SceneObject* before = dying;
    dying = &o;
    fn();
    dying = before;
  }

  void BuildBody(Body& rb);
  void BuildFixture(Shape& c);
  void BuildJoint(Hinge& h);
  void ApplyMass(Body& rb);
  /// Passes the body's fields on to Box2D: those changed since, or all.
  void ApplyFields(Body& rb, bool all);
  [[gnu::hot]] void Sync(Body& rb);
  /// Gives the joint the hinge's limits if they changed since they were last given.
  [[gnu::hot]] void GiveLimits(Hinge& h);
  [[gnu::hot]] void Drive(Hinge& h);
};

}  // namespace fc
