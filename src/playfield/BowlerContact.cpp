#include "playfield/BowlerContact.h"

#include "engine/Collision.h"
#include "engine/Rigidbody.h"

namespace fc {

BowlerContact BowlerContact::From(const Collision& c) { return {c.point, c.normal, c.separation, c.rigidbody}; }

void BowlerContact::Launch(float power) const {
  if (ball) ball->AddImpulse(normal * -power);
}

}  // namespace fc
