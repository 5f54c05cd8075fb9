#pragma once

#include <glm/vec2.hpp>

namespace fc {

class SceneObject;
class Shape;
class Body;

/// One contact as told to one of its two objects. The data is transient:
/// copy what you need, do not keep the struct.
struct Contact {
  SceneObject* object = nullptr;  ///< the other object
  Shape* shape = nullptr;         ///< the other object's shape
  Shape* ownShape = nullptr;      ///< this object's shape
  Body* body = nullptr;           ///< the other object's rigid body, if any
  glm::vec2 point{0.0f};          ///< first contact point, world units
  glm::vec2 normal{0.0f};         ///< unit normal pointing from the other body towards this one
  float separation = 0.0f;        ///< negative while overlapping
};

}  // namespace fc
