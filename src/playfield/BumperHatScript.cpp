#include "playfield/BumperHatScript.h"

#include <string>

namespace fc {

void BumperHatScript::OnCollisionEnter(const Collision& contact) {
  ScoreContact(contact, explosionStrength, ScoringRow(score, ball).Shows(FloatingTextTemplate, std::to_string(score)));
}

}  // namespace fc
