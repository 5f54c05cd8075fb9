#include "playfield/BumperHatScript.h"

#include <string>

namespace fc {

void BumperHatScript::OnContactBegin(const Contact& contact) {
  ScoreContact(contact, explosionStrength, ScoringRow(score, ball).Is("bumper").Shows(FloatingTextTemplate, std::to_string(score)));
}

}  // namespace fc
