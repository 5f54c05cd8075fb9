#pragma once

#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/Collision.h"

class b2World;

namespace fc {

/// A contact event queued during a physics step, dispatched after it.
struct ContactEvent {
  enum class Kind { CollisionEnter, CollisionExit, TriggerEnter, TriggerExit };
  Kind kind;
  Collision collision;  ///< as seen from `collision.thisCollider`'s object
};

/// The rigid-body world on the table plane (Box2D). The scene steps it at a
/// fixed rate; contacts are queued inside the step and handed out after it,
/// so behaviours may create and destroy bodies in their handlers.
class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  /// Fixed step in seconds of game time.
  float fixedTimeStep = 1.0f / 480.0f;
  /// Gravity along the table plane (the table's slope pulls the ball down).
  void SetGravity(glm::vec2 g);
  glm::vec2 gravity() const;

  /// One fixed step: drives hinge springs, steps Box2D, copies body
  /// transforms to their objects and queues the contacts.
  void Step(float dt);
  /// The queued contacts of the last step(s), in order; clears the queue.
  std::vector<ContactEvent> TakeEvents();

  b2World& world();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace fc
