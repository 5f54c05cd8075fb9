#pragma once

#include <glm/vec2.hpp>

namespace fc {

class Body;
struct Contact;

/// What a bowler keeps of the touch that brought a ball to it: the first
/// contact point and the ball's rigid body. Copied out of the transient
/// contact data.
struct BowlerContact {
  glm::vec2 point{0.0f};
  glm::vec2 normal{0.0f};  ///< from the ball towards the bowler
  float separation = 0.0f;
  Body* ball = nullptr;

  static BowlerContact From(const Contact& c);
  /// Kicks the stored ball away from the bowler with `power` (an impulse).
  void Launch(float power) const;
};

}  // namespace fc
