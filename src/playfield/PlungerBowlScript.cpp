#include "playfield/PlungerBowlScript.h"

#include "engine/Input.h"
#include "engine/Scene.h"

namespace fc {

void PlungerBowlScript::OnCollisionEnter(const Collision& contact) {
  ballReady_ = true;
  power = 0.0f;
  contact_ = BowlerContact::From(contact);
}

void PlungerBowlScript::OnCollisionExit(const Collision&) {
  ballReady_ = false;
  contact_.ball = nullptr;
}

void PlungerBowlScript::Update() {
  if (!ballReady_) return;
  const Input& in = scene().input();
  // The test comes before the addition: the charge ends one step past maxPower.
  if (in.GetKey(Key::Down) && power <= maxPower) power += powerCountPerTick * scene().time().deltaTime();
  if (in.GetKeyUp(Key::Down)) contact_.Launch(power);
}

}  // namespace fc
