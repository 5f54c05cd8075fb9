#include "playfield/WideBallScript.h"

namespace fc {

void WideBallScript::OnCollisionEnter(const Collision& contact) {
  ScoreContact(contact, explosionStrength, ScoringRow(score, ball).Shows(FloatingTextTemplate, wideball));
}

}  // namespace fc
