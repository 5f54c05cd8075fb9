// Making the Box2D bodies, fixtures and joints of the physics parts.

#include "engine/PhysicsWorldImpl.h"

#include <iterator>
#include <memory>

namespace fc {

using physics_detail::AsBody;
using physics_detail::AsFixture;
using physics_detail::BodyOf;
using physics_detail::Erase;
using physics_detail::Planar;
using physics_detail::ToB2;
using physics_detail::Yaw;

// --- building ---

void PhysicsWorld::BuildPending(const SceneObject* only) {
  Impl& m = *impl_;
  // Every step asks; nearly always nothing waits.
  if (m.pendingBodies.empty() && m.pendingShapes.empty() && m.pendingHinges.empty()) return;
  m.maybeChanged = true;  // the next step lists the bodies it moves again
  auto mine = [only](const Part* c) { return !only || &c->object() == only; };
  auto take = [&](auto& pending) {
    auto split = std::stable_partition(pending.begin(), pending.end(), [&](auto* c) { return !mine(c); });
    std::remove_reference_t<decltype(pending)> out(split, pending.end());
    pending.erase(split, pending.end());
    return out;
  };
  auto bodies = take(m.pendingBodies);
  auto shapes = take(m.pendingShapes);
  auto hinges = take(m.pendingHinges);
  for (Body* rb : bodies) m.BuildBody(*rb);
  std::vector<Body*> massChanged;
  for (Shape* c : shapes) {
    m.BuildFixture(*c);
    if (c->fixture_)
      if (Body* rb = BodyOf(AsFixture(c->fixture_)->GetBody())) massChanged.push_back(rb);
  }
  for (Body* rb : bodies) massChanged.push_back(rb);
  for (Body* rb : massChanged) m.ApplyMass(*rb);
  for (Hinge* h : hinges) m.BuildJoint(*h);
}

void PhysicsWorld::Reset() {
  Impl& old = *impl_;
  // Each body goes as when its object is removed: the touches it had end
  // (Box2D tells every touching contact's end), its fixtures and joints go too.
  for (Body* rb : old.bodies)
    if (rb->body_) {
      old.world.DestroyBody(AsBody(rb->body_));
      rb->body_ = nullptr;
    }
  for (Shape* c : old.shapes) {
    if (c->ownBody_) old.world.DestroyBody(AsBody(c->ownBody_));
    c->ownBody_ = nullptr;
    c->fixture_ = nullptr;
  }
  for (Hinge* h : old.hinges) h->joint_ = nullptr;

  auto fresh = std::make_unique<Impl>(events_);
  fresh->world.SetGravity(old.world.GetGravity());
  fresh->timersReplaced = old.timersReplaced;
  fresh->passGroups = std::move(old.passGroups);
  fresh->bodies = std::move(old.bodies);
  fresh->shapes = std::move(old.shapes);
  fresh->hinges = std::move(old.hinges);
  const auto inScene = [](const Part* p) { return !p->object().removed(); };
  for (Body* rb : fresh->bodies) {
    if (!inScene(rb)) continue;
    SceneObject& o = rb->object();
    if (rb->homeKept_) {
      o.position.x = rb->homePlace_.x;
      o.position.y = rb->homePlace_.y;
      o.rotation = rb->homeRotation_;
    }
    rb->copiedAngle_ = 0.0f;
    rb->copiedRotation_ = glm::quat(0.0f, 0.0f, 0.0f, 0.0f);
    fresh->pendingBodies.push_back(rb);
  }
  std::copy_if(fresh->shapes.begin(), fresh->shapes.end(), std::back_inserter(fresh->pendingShapes), inScene);
  std::copy_if(fresh->hinges.begin(), fresh->hinges.end(), std::back_inserter(fresh->pendingHinges), inScene);
  impl_ = std::move(fresh);  // the old world goes, empty but for the ground
  BuildPending();
  // A hinge made pushes its body at once (`Drive`), with the spring its
  // bat last set; the bats are pushed from the first step only.
  impl_->world.ClearForces();
}

void PhysicsWorld::Impl::BuildBody(Body& rb) {
  if (rb.body_ || rb.detached_) return;
  SceneObject& o = rb.object();
  b2BodyDef def;
  def.position = ToB2(Planar(o));
  def.angle = Yaw(o);
  def.enabled = o.shown() && !o.removed();
  def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
  rb.body_ = world.CreateBody(&def);
  rb.lastCopied_ = Planar(o);
  if (!rb.homeKept_) {
    rb.homeKept_ = true;
    rb.homePlace_ = Planar(o);
    rb.homeRotation_ = o.rotation;
  }
  ApplyFields(rb, true);
  // Shapes that were made before the body (on static bodies of their
  // own) move onto it.
  for (Shape* c : o.FindAll<Shape>()) {
    if (!c->ownBody_) continue;
    Freeing(o, [&] { world.DestroyBody(AsBody(c->ownBody_)); });
    c->ownBody_ = nullptr;
    c->fixture_ = nullptr;
    BuildFixture(*c);
  }
}

void PhysicsWorld::Impl::BuildFixture(Shape& c) {
  SceneObject& o = c.object();
  b2Body* body = nullptr;
  Body* rb = o.Find<Body>();
  if (rb && !rb->detached_) {
    if (!rb->body_) {
      Erase(pendingBodies, rb);
      BuildBody(*rb);
    }
    body = AsBody(rb->body_);
  } else {
    b2BodyDef def;
    def.position = ToB2(Planar(o));
    def.angle = Yaw(o);
    def.enabled = o.shown() && !o.removed();
    c.ownBody_ = world.CreateBody(&def);
    body = AsBody(c.ownBody_);
  }
  if (c.fixture_) return;

  b2FixtureDef fd;
  fd.friction = c.friction;
  fd.restitution = c.restitution;
  fd.density = c.density;
  fd.isSensor = c.sensor;
  fd.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  if (!c.passGroup.empty()) fd.filter.groupIndex = PassGroupIndex(c.passGroup);
  b2CircleShape circle;
  b2PolygonShape polygon;
  b2ChainShape chain;
  std::vector<b2Vec2> pts;
  for (glm::vec2 p : c.points) pts.push_back(ToB2(p + c.offset));
  switch (c.form) {
    case Shape::Form::Circle:
      circle.m_p = ToB2(c.offset);
      circle.m_radius = c.radius;
      fd.shape = &circle;
      break;
    case Shape::Form::Box:
      polygon.SetAsBox(c.halfExtents.x, c.halfExtents.y, ToB2(c.offset), c.boxAngle);
      fd.shape = &polygon;
      break;
    case Shape::Form::Polygon:
      if (pts.size() < 3 || pts.size() > b2_maxPolygonVertices) return;  // the loader refuses these
      polygon.Set(pts.data(), static_cast<int32>(pts.size()));
      fd.shape = &polygon;
      break;
    case Shape::Form::Chain:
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

int16 PhysicsWorld::Impl::PassGroupIndex(const std::string& group) {
  auto at = std::find(passGroups.begin(), passGroups.end(), group);
  if (at == passGroups.end()) {
    // The library has 32767 negative group indices; past them a shape
    // collides as if it had no group.
    if (passGroups.size() >= 32767) return 0;
    at = passGroups.insert(passGroups.end(), group);
  }
  return static_cast<int16>(-1 - (at - passGroups.begin()));
}

void PhysicsWorld::Impl::ApplyMass(Body& rb) {
  if (!rb.body_) return;
  AsBody(rb.body_)->ResetMassData();
  rb.builtMass_ = rb.mass;
  if (rb.type != Body::Type::Dynamic || rb.mass <= 0.0f) return;
  b2MassData md;
  AsBody(rb.body_)->GetMassData(&md);
  if (md.mass <= 0.0f) return;
  const float k = rb.mass / md.mass;
  md.mass = rb.mass;
  md.I *= k;
  AsBody(rb.body_)->SetMassData(&md);
}

void PhysicsWorld::Impl::BuildJoint(Hinge& h) {
  SceneObject& o = h.object();
  Body* rb = o.Find<Body>();
  if (!rb || !rb->body_) return;  // a hinge needs a body to turn
  b2Body* a = ground;
  if (h.joinedTo)
    if (Body* other = h.joinedTo->Find<Body>(); other && other->body()) a = AsBody(other->body_);
  b2RevoluteJointDef def;
  def.Initialize(a, AsBody(rb->body_), AsBody(rb->body_)->GetWorldPoint(ToB2(h.anchor)));
  def.collideConnected = false;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&h);
  h.joint_ = static_cast<b2RevoluteJoint*>(world.CreateJoint(&def));
  AsBody(rb->body_)->SetSleepingAllowed(false);  // a spring must act at once when its target moves
  h.limitsGiven_ = false;                        // a new joint has none yet
  Drive(h);
}

}  // namespace fc
