#include "engine/PhysicsWorld.h"

#include <box2d/box2d.h>

namespace fc {

struct PhysicsWorld::Impl {
  b2World world{b2Vec2(0.0f, -9.81f)};
  std::vector<ContactEvent> events;
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::SetGravity(glm::vec2 g) { impl_->world.SetGravity(b2Vec2(g.x, g.y)); }
glm::vec2 PhysicsWorld::gravity() const {
  b2Vec2 g = impl_->world.GetGravity();
  return {g.x, g.y};
}

void PhysicsWorld::Step(float dt) { impl_->world.Step(dt, 8, 3); }

std::vector<ContactEvent> PhysicsWorld::TakeEvents() {
  std::vector<ContactEvent> out;
  out.swap(impl_->events);
  return out;
}

b2World& PhysicsWorld::world() { return impl_->world; }

}  // namespace fc
