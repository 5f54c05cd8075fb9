#include "playfield/PlungerBowlScript.h"

#include "engine/Input.h"
#include "engine/Scene.h"

namespace fc {

void PlungerBowlScript::OnContactBegin(const Contact& contact) {
  ballReady_ = true;
  power = 0.0f;
  contact_ = BowlerContact::From(contact);
}

void PlungerBowlScript::OnContactEnd(const Contact&) {
  ballReady_ = false;
  contact_.ball = nullptr;
}

void PlungerBowlScript::OnFrame() {
  if (!ballReady_) return;
  const Input& in = scene().input();
  // The test comes before the addition: the charge ends one step past maxPower.
  if (in.Held(KeyName::Down) && power <= maxPower) power += powerCountPerTick * scene().clock().frameSeconds();
  if (in.Released(KeyName::Down)) contact_.Launch(power);
}

}  // namespace fc
