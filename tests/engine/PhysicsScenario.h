#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/Behaviour.h"
#include "engine/Collider.h"
#include "engine/Collision.h"
#include "engine/GameObject.h"
#include "engine/HingeJoint.h"
#include "engine/Rigidbody.h"
#include "engine/Scene.h"

namespace fc::test {

/// Writes down every contact its object is told, as "kind:other".
class ContactLog : public Behaviour {
 public:
  struct Entry {
    std::string what;
    glm::vec2 normal;
  };
  std::vector<Entry> entries;

  void OnCollisionEnter(const Collision& c) override { Add("enter", c); }
  void OnCollisionExit(const Collision& c) override { Add("exit", c); }
  void OnTriggerEnter(const Collider& c) override { entries.push_back({"trigger-enter:" + c.gameObject().name(), {}}); }
  void OnTriggerExit(const Collider& c) override { entries.push_back({"trigger-exit:" + c.gameObject().name(), {}}); }

  std::vector<std::string> whats() const {
    std::vector<std::string> out;
    for (const Entry& e : entries) out.push_back(e.what);
    return out;
  }

 private:
  void Add(const char* kind, const Collision& c) {
    entries.push_back({std::string(kind) + ":" + (c.gameObject ? c.gameObject->name() : "(gone)"), c.normal});
  }
};

/// A dynamic ball of radius `r` (a bullet, like the game's).
inline GameObject& MakeBall(Scene& s, glm::vec2 at, float r = 0.25f, float restitution = 0.0f,
                            const std::string& name = "ball") {
  GameObject& o = s.CreateObject(name, "Ball");
  o.position = {at.x, at.y, 0.0f};
  auto& rb = o.AddComponent<Rigidbody>();
  rb.mass = 0.03f;
  rb.bullet = true;
  auto& c = o.AddComponent<Collider>();
  c.shape = Collider::Shape::Circle;
  c.radius = r;
  c.restitution = restitution;
  c.friction = 0.1f;
  return o;
}

/// A static box centred at `at`.
inline GameObject& MakeBox(Scene& s, const std::string& name, glm::vec2 at, glm::vec2 half, bool trigger = false) {
  GameObject& o = s.CreateObject(name);
  o.position = {at.x, at.y, 0.0f};
  auto& c = o.AddComponent<Collider>();
  c.shape = Collider::Shape::Box;
  c.halfExtents = half;
  c.isTrigger = trigger;
  c.restitution = 0.0f;
  return o;
}

/// A flipper-like bat: a box of `length` from its pivot along +x, on a
/// world hinge at the pivot, with the game's spring and the given limits.
inline GameObject& MakeBat(Scene& s, glm::vec2 pivot, float length, float minDeg, float maxDeg, float axis = 1.0f) {
  GameObject& o = s.CreateObject("bat");
  o.position = {pivot.x, pivot.y, 0.0f};
  auto& rb = o.AddComponent<Rigidbody>();
  rb.mass = 1.0f;
  rb.gravityScale = 0.0f;
  auto& c = o.AddComponent<Collider>();
  c.shape = Collider::Shape::Box;
  c.halfExtents = {length / 2.0f, 0.15f};
  c.offset = {axis * length / 2.0f, 0.0f};
  c.restitution = 0.2f;
  auto& h = o.AddComponent<HingeJoint>();
  h.axis = axis;
  h.useSpring = true;
  h.spring = {10000.0f, 150.0f, minDeg};
  h.useLimits = true;
  h.limits = {minDeg, maxDeg};
  return o;
}

}  // namespace fc::test
