#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/Behaviour.h"
#include "engine/Shape.h"
#include "engine/Contact.h"
#include "engine/SceneObject.h"
#include "engine/Hinge.h"
#include "engine/Body.h"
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

  void OnContactBegin(const Contact& c) override { Add("enter", c); }
  void OnContactEnd(const Contact& c) override { Add("exit", c); }
  void OnSensorEnter(const Shape& c) override { entries.push_back({"sensor-enter:" + c.object().name(), {}}); }
  void OnSensorExit(const Shape& c) override { entries.push_back({"sensor-exit:" + c.object().name(), {}}); }

  std::vector<std::string> whats() const {
    std::vector<std::string> out;
    for (const Entry& e : entries) out.push_back(e.what);
    return out;
  }

 private:
  void Add(const char* kind, const Contact& c) {
    entries.push_back({std::string(kind) + ":" + (c.object ? c.object->name() : "(gone)"), c.normal});
  }
};

/// A dynamic ball of radius `r` (a bullet, like the game's).
inline SceneObject& MakeBall(Scene& s, glm::vec2 at, float r = 0.25f, float restitution = 0.0f,
                             const std::string& name = "ball") {
  SceneObject& o = s.CreateObject(name, "Ball");
  o.position = {at.x, at.y, 0.0f};
  auto& rb = o.Attach<Body>();
  rb.mass = 0.03f;
  rb.bullet = true;
  auto& c = o.Attach<Shape>();
  c.form = Shape::Form::Circle;
  c.radius = r;
  c.restitution = restitution;
  c.friction = 0.1f;
  return o;
}

/// A static box centred at `at`.
inline SceneObject& MakeBox(Scene& s, const std::string& name, glm::vec2 at, glm::vec2 half, bool sensor = false) {
  SceneObject& o = s.CreateObject(name);
  o.position = {at.x, at.y, 0.0f};
  auto& c = o.Attach<Shape>();
  c.form = Shape::Form::Box;
  c.halfExtents = half;
  c.sensor = sensor;
  c.restitution = 0.0f;
  return o;
}

/// A flipper-like bat: a box of `length` from its pivot along +x, on a
/// world hinge at the pivot, with the game's spring and the given limits.
inline SceneObject& MakeBat(Scene& s, glm::vec2 pivot, float length, float minDeg, float maxDeg, float axis = 1.0f) {
  SceneObject& o = s.CreateObject("bat");
  o.position = {pivot.x, pivot.y, 0.0f};
  auto& rb = o.Attach<Body>();
  rb.mass = 1.0f;
  rb.gravityScale = 0.0f;
  auto& c = o.Attach<Shape>();
  c.form = Shape::Form::Box;
  c.halfExtents = {length / 2.0f, 0.15f};
  c.offset = {axis * length / 2.0f, 0.0f};
  c.restitution = 0.2f;
  auto& h = o.Attach<Hinge>();
  h.axis = axis;
  h.driven = true;
  h.spring = {10000.0f, 150.0f, minDeg};
  h.limited = true;
  h.limits = {minDeg, maxDeg};
  return o;
}

}  // namespace fc::test
