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
  // While the game is stopped (pause, innings end, a question) physics is
  // not running: a release would pile its push onto the ball for the
  // resume, as the automatic bowler's kicks would.
  if (!ballReady_ || scene().clock().scale == 0.0f) return;
  const Input& in = scene().input();
  // The test comes before the addition: the charge ends one step past maxPower.
  if (in.Held(KeyName::Down) && power <= maxPower) power += powerCountPerTick * scene().clock().frameSeconds();
  if (in.Released(KeyName::Down)) contact_.Launch(power);
}

}  // namespace fc
