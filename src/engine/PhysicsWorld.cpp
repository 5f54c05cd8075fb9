#include "engine/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/HingeJoint.h"
#include "engine/Rigidbody.h"

namespace fc {

namespace {

constexpr float kDegToRad = 0.017453292519943295f;

b2Vec2 ToB2(glm::vec2 v) { return {v.x, v.y}; }
glm::vec2 Planar(const GameObject& o) { return {o.position.x, o.position.y}; }
/// The object's turn about z (the only one the table plane knows).
float Yaw(const GameObject& o) { return 2.0f * std::atan2(o.rotation.z, o.rotation.w); }

Collider* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider*>(f->GetUserData().pointer); }
Rigidbody* RigidbodyOf(b2Body* b) { return reinterpret_cast<Rigidbody*>(b->GetUserData().pointer); }

b2BodyType ToB2(Rigidbody::Type t) {
  switch (t) {
    case Rigidbody::Type::Static: return b2_staticBody;
    case Rigidbody::Type::Kinematic: return b2_kinematicBody;
    case Rigidbody::Type::Dynamic: return b2_dynamicBody;
  }
  return b2_dynamicBody;
}

template <class T>
void Erase(std::vector<T*>& v, const T* x) {
  v.erase(std::remove(v.begin(), v.end(), x), v.end());
}

}  // namespace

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
  void Sync(Rigidbody& rb);
  void Sync(Collider& c);
  void Drive(HingeJoint& h);
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::SetGravity(glm::vec2 g) { impl_->world.SetGravity(ToB2(g)); }
glm::vec2 PhysicsWorld::gravity() const {
  b2Vec2 g = impl_->world.GetGravity();
  return {g.x, g.y};
}

b2World& PhysicsWorld::world() { return impl_->world; }
b2Body& PhysicsWorld::ground() { return *impl_->ground; }
bool PhysicsWorld::hasEvents() const { return !impl_->events.empty(); }

std::size_t PhysicsWorld::bodyCount() const {
  std::size_t n = 0;
  for (const Rigidbody* rb : impl_->bodies) n += rb->body_ ? 1 : 0;
  for (const Collider* c : impl_->colliders) n += c->ownBody_ ? 1 : 0;
  return n;
}

std::vector<ContactEvent> PhysicsWorld::TakeEvents() {
  std::vector<ContactEvent> out;
  out.swap(impl_->events);
  return out;
}

// --- registration ---

void PhysicsWorld::Register(Rigidbody& rb) {
  impl_->bodies.push_back(&rb);
  impl_->pendingBodies.push_back(&rb);
}
void PhysicsWorld::Register(Collider& c) {
  impl_->colliders.push_back(&c);
  impl_->pendingColliders.push_back(&c);
}
void PhysicsWorld::Register(HingeJoint& h) {
  impl_->hinges.push_back(&h);
  impl_->pendingHinges.push_back(&h);
}

void PhysicsWorld::Unregister(Rigidbody& rb) {
  Erase(impl_->bodies, &rb);
  Erase(impl_->pendingBodies, &rb);
  if (!rb.body_) return;
  b2Body* body = rb.body_;
  rb.body_ = nullptr;
  impl_->Freeing(rb.gameObject(), [&] { impl_->world.DestroyBody(body); });
}

void PhysicsWorld::Unregister(Collider& c) {
  Erase(impl_->colliders, &c);
  Erase(impl_->pendingColliders, &c);
  impl_->Freeing(c.gameObject(), [&] {
    if (c.ownBody_) {
      impl_->world.DestroyBody(c.ownBody_);  // its fixture goes with it
      c.ownBody_ = nullptr;
    } else if (c.fixture_) {
      b2Fixture* f = c.fixture_;
      b2Body* body = f->GetBody();
      body->DestroyFixture(f);
      if (Rigidbody* rb = RigidbodyOf(body)) impl_->ApplyMass(*rb);
    }
  });
  c.fixture_ = nullptr;
}

void PhysicsWorld::Unregister(HingeJoint& h) {
  Erase(impl_->hinges, &h);
  Erase(impl_->pendingHinges, &h);
  if (h.joint_) impl_->world.DestroyJoint(h.joint_);
  h.joint_ = nullptr;
}

void PhysicsWorld::SetActive(Rigidbody& rb, bool active) {
  if (!rb.body_) return;
  GameObject& o = rb.gameObject();
  if (active && !o.destroyed()) {
    rb.body_->SetTransform(ToB2(Planar(o)), Yaw(o));
    rb.lastCopied_ = Planar(o);
    rb.body_->SetEnabled(true);
  } else {
    rb.body_->SetEnabled(false);
  }
}

void PhysicsWorld::SetActive(Collider& c, bool active) {
  if (c.ownBody_) c.ownBody_->SetEnabled(active && !c.gameObject().destroyed());
}

// --- building ---

void PhysicsWorld::BuildPending(const GameObject* only) {
  Impl& m = *impl_;
  auto mine = [only](const Component* c) { return !only || &c->gameObject() == only; };
  auto take = [&](auto& pending) {
    auto split = std::stable_partition(pending.begin(), pending.end(), [&](auto* c) { return !mine(c); });
    std::remove_reference_t<decltype(pending)> out(split, pending.end());
    pending.erase(split, pending.end());
    return out;
  };
  auto bodies = take(m.pendingBodies);
  auto colliders = take(m.pendingColliders);
  auto hinges = take(m.pendingHinges);
  for (Rigidbody* rb : bodies) m.BuildBody(*rb);
  std::vector<Rigidbody*> massChanged;
  for (Collider* c : colliders) {
    m.BuildFixture(*c);
    if (c->fixture_)
      if (Rigidbody* rb = RigidbodyOf(c->fixture_->GetBody())) massChanged.push_back(rb);
  }
  for (Rigidbody* rb : bodies) massChanged.push_back(rb);
  for (Rigidbody* rb : massChanged) m.ApplyMass(*rb);
  for (HingeJoint* h : hinges) m.BuildJoint(*h);
}

void PhysicsWorld::Impl::BuildBody(Rigidbody& rb) {
  if (rb.body_ || rb.detached_) return;
  GameObject& o = rb.gameObject();
  b2BodyDef def;
  def.type = ToB2(rb.type);
  def.position = ToB2(Planar(o));
  def.angle = Yaw(o);
  def.linearDamping = rb.linearDamping;
  def.angularDamping = rb.angularDamping;
  def.gravityScale = rb.gravityScale;
  def.bullet = rb.bullet;
  def.fixedRotation = rb.fixedRotation;
  def.enabled = o.activeInHierarchy() && !o.destroyed();
  def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
  rb.body_ = world.CreateBody(&def);
  rb.lastCopied_ = Planar(o);
  rb.builtType_ = rb.type;
  rb.builtLinearDamping_ = rb.linearDamping;
  rb.builtAngularDamping_ = rb.angularDamping;
  rb.builtGravityScale_ = rb.gravityScale;
  rb.builtBullet_ = rb.bullet;
  rb.builtFixedRotation_ = rb.fixedRotation;
  // Colliders that were made before the body (on static bodies of their
  // own) move onto it.
  for (Collider* c : o.GetComponents<Collider>()) {
    if (!c->ownBody_) continue;
    Freeing(o, [&] { world.DestroyBody(c->ownBody_); });
    c->ownBody_ = nullptr;
    c->fixture_ = nullptr;
    BuildFixture(*c);
  }
}

void PhysicsWorld::Impl::BuildFixture(Collider& c) {
  GameObject& o = c.gameObject();
  b2Body* body = nullptr;
  Rigidbody* rb = o.GetComponent<Rigidbody>();
  if (rb && !rb->detached_) {
    if (!rb->body_) {
      Erase(pendingBodies, rb);
      BuildBody(*rb);
    }
    body = rb->body_;
  } else {
    b2BodyDef def;
    def.position = ToB2(Planar(o));
    def.angle = Yaw(o);
    def.enabled = o.activeInHierarchy() && !o.destroyed();
    c.ownBody_ = world.CreateBody(&def);
    c.ownBodyPlace_ = Planar(o);
    body = c.ownBody_;
  }
  if (c.fixture_) return;

  b2FixtureDef fd;
  fd.friction = c.friction;
  fd.restitution = c.restitution;
  fd.density = c.density;
  fd.isSensor = c.isTrigger;
  fd.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  b2CircleShape circle;
  b2PolygonShape polygon;
  b2ChainShape chain;
  std::vector<b2Vec2> pts;
  for (glm::vec2 p : c.points) pts.push_back(ToB2(p + c.offset));
  switch (c.shape) {
    case Collider::Shape::Circle:
      circle.m_p = ToB2(c.offset);
      circle.m_radius = c.radius;
      fd.shape = &circle;
      break;
    case Collider::Shape::Box:
      polygon.SetAsBox(c.halfExtents.x, c.halfExtents.y, ToB2(c.offset), c.boxAngle);
      fd.shape = &polygon;
      break;
    case Collider::Shape::Polygon:
      if (pts.size() < 3 || pts.size() > b2_maxPolygonVertices) return;  // the loader refuses these
      polygon.Set(pts.data(), static_cast<int32>(pts.size()));
      fd.shape = &polygon;
      break;
    case Collider::Shape::Chain:
      if (pts.size() < (c.loop ? 3u : 2u)) return;
      if (c.loop) {
        chain.CreateLoop(pts.data(), static_cast<int32>(pts.size()));
      } else {
        // Ghost ends continuing the first and last segment.
        b2Vec2 prev = pts.front() + (pts.front() - pts[1]);
        b2Vec2 next = pts.back() + (pts.back() - pts[pts.size() - 2]);
        chain.CreateChain(pts.data(), static_cast<int32>(pts.size()), prev, next);
      }
      fd.shape = &chain;
      break;
  }
  c.fixture_ = body->CreateFixture(&fd);
}

void PhysicsWorld::Impl::ApplyMass(Rigidbody& rb) {
  if (!rb.body_) return;
  rb.body_->ResetMassData();
  rb.builtMass_ = rb.mass;
  if (rb.type != Rigidbody::Type::Dynamic || rb.mass <= 0.0f) return;
  b2MassData md;
  rb.body_->GetMassData(&md);
  if (md.mass <= 0.0f) return;
  const float k = rb.mass / md.mass;
  md.mass = rb.mass;
  md.I *= k;
  rb.body_->SetMassData(&md);
}

void PhysicsWorld::Impl::BuildJoint(HingeJoint& h) {
  GameObject& o = h.gameObject();
  Rigidbody* rb = o.GetComponent<Rigidbody>();
  if (!rb || !rb->body_) return;  // a hinge needs a body to turn
  b2Body* a = ground;
  if (h.connectedBody)
    if (Rigidbody* other = h.connectedBody->GetComponent<Rigidbody>(); other && other->body()) a = other->body_;
  b2RevoluteJointDef def;
  def.Initialize(a, rb->body_, rb->body_->GetWorldPoint(ToB2(h.anchor)));
  def.collideConnected = false;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&h);
  h.joint_ = static_cast<b2RevoluteJoint*>(world.CreateJoint(&def));
  rb->body_->SetSleepingAllowed(false);  // a spring must act at once when its target moves
  Drive(h);
}

// --- the step ---

void PhysicsWorld::Impl::Sync(Rigidbody& rb) {
  b2Body* b = rb.body_;
  if (!b) return;
  GameObject& o = rb.gameObject();
  if (o.destroyed()) {
    if (b->IsEnabled()) b->SetEnabled(false);
    return;
  }
  if (rb.type != rb.builtType_) {
    b->SetType(ToB2(rb.type));
    rb.builtType_ = rb.type;
    ApplyMass(rb);
  }
  if (rb.mass != rb.builtMass_) ApplyMass(rb);
  if (rb.linearDamping != rb.builtLinearDamping_) b->SetLinearDamping(rb.builtLinearDamping_ = rb.linearDamping);
  if (rb.angularDamping != rb.builtAngularDamping_) b->SetAngularDamping(rb.builtAngularDamping_ = rb.angularDamping);
  if (rb.gravityScale != rb.builtGravityScale_) b->SetGravityScale(rb.builtGravityScale_ = rb.gravityScale);
  if (rb.bullet != rb.builtBullet_) b->SetBullet(rb.builtBullet_ = rb.bullet);
  if (rb.fixedRotation != rb.builtFixedRotation_) b->SetFixedRotation(rb.builtFixedRotation_ = rb.fixedRotation);
  if (Planar(o) != rb.lastCopied_) {  // moved by hand since the last step
    b->SetTransform(ToB2(Planar(o)), b->GetAngle());
    b->SetAwake(true);
    rb.lastCopied_ = Planar(o);
  }
}

void PhysicsWorld::Impl::Sync(Collider& c) {
  if (!c.ownBody_) return;
  GameObject& o = c.gameObject();
  if (o.destroyed()) {
    if (c.ownBody_->IsEnabled()) c.ownBody_->SetEnabled(false);
    return;
  }
  if (Planar(o) != c.ownBodyPlace_) {
    c.ownBody_->SetTransform(ToB2(Planar(o)), Yaw(o));
    c.ownBodyPlace_ = Planar(o);
  }
}

void PhysicsWorld::Impl::Drive(HingeJoint& h) {
  b2RevoluteJoint* j = h.joint_;
  if (!j) return;
  const float s = h.axis < 0.0f ? -1.0f : 1.0f;
  if (h.useLimits) {
    float lo = s * h.limits.min * kDegToRad, hi = s * h.limits.max * kDegToRad;
    if (lo > hi) std::swap(lo, hi);
    if (j->GetLowerLimit() != lo || j->GetUpperLimit() != hi) j->SetLimits(lo, hi);
  }
  if (j->IsLimitEnabled() != h.useLimits) j->EnableLimit(h.useLimits);
  if (!h.useSpring) return;
  const float angle = s * j->GetJointAngle();
  const float speed = s * j->GetJointSpeed();
  const float torque = HingeJoint::kTorquePerUnit *
                       (h.spring.spring * (h.spring.targetPosition * kDegToRad - angle) - h.spring.damper * speed);
  j->GetBodyB()->ApplyTorque(s * torque, true);
  if (j->GetBodyA()->GetType() == b2_dynamicBody) j->GetBodyA()->ApplyTorque(-s * torque, true);
}

void PhysicsWorld::Step(float dt) {
  Impl& m = *impl_;
  BuildPending();
  for (Rigidbody* rb : m.bodies) m.Sync(*rb);
  for (Collider* c : m.colliders) m.Sync(*c);
  for (HingeJoint* h : m.hinges) m.Drive(*h);
  m.world.Step(dt, velocityIterations, positionIterations);
  for (Rigidbody* rb : m.bodies) {
    b2Body* b = rb->body_;
    if (!b || b->GetType() == b2_staticBody || !b->IsEnabled()) continue;
    GameObject& o = rb->gameObject();
    const b2Vec2 p = b->GetPosition();
    o.position.x = p.x;
    o.position.y = p.y;
    o.rotation = glm::angleAxis(b->GetAngle(), glm::vec3(0.0f, 0.0f, 1.0f));
    rb->lastCopied_ = {p.x, p.y};
  }
}

}  // namespace fc
