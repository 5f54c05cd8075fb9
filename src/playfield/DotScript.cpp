/*
 * Builds a dot-ball row and hands it to ScoreContact. The floating text shows the configured
 * score, so it reads 0 only when score is 0.
 */
#include "playfield/DotScript.h"

#include <string>

#include "match/ScoreManager.h"

namespace fc {

void DotScript::OnContactBegin(const Contact& contact) {
  ScoreContact(contact, explosionStrength,
               ScoringRow(score, ball)
                   .Is("dot")
                   .Counts(&ScoreManager::AddDotBall, dotBall)
                   .Shows(FloatingTextTemplate, std::to_string(score))
                   .Calls(EventCall::Kind::Dot));
}

}  // namespace fc
