#pragma once

#include <glm/vec2.hpp>

namespace fc {

class GameObject;
class Collider;
class Rigidbody;

/// One contact as told to one of its two objects. The data is transient:
/// copy what you need, do not keep the struct.
struct Collision {
  GameObject* gameObject = nullptr;   ///< the other object
  Collider* collider = nullptr;       ///< the other object's collider
  Collider* thisCollider = nullptr;   ///< this object's collider
  Rigidbody* rigidbody = nullptr;     ///< the other object's rigid body, if any
  glm::vec2 point{0.0f};              ///< first contact point, world units
  glm::vec2 normal{0.0f};             ///< unit normal pointing from the other body towards this one
  float separation = 0.0f;            ///< negative while overlapping
};

}  // namespace fc
