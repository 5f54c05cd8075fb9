/*
 * Hands the shared scoring steps a row whose runs reach only the total.
 */
#include "playfield/WideBallScript.h"

namespace fc {

void WideBallScript::OnContactBegin(const Contact& contact) {
  ScoreContact(contact, explosionStrength, ScoringRow(score, ball).Is("wide").Shows(FloatingTextTemplate, wideball));
}

}  // namespace fc
