/*
 * Copies a contact's values so the ball can be pushed later, against the normal, which points at
 * the bowler.
 */
#include "playfield/BowlerContact.h"

#include "engine/Contact.h"
#include "engine/Body.h"

namespace fc {

BowlerContact BowlerContact::From(const Contact& c) { return {c.point, c.normal, c.separation, c.body}; }

void BowlerContact::Launch(float power) const {
  if (ball) ball->Push(normal * -power);
}

}  // namespace fc
