/*
 * Builds a credited single and passes it to ScoreContact. The total uses score and AddOneRun gets
 * oneRun; both default to 0 until set.
 */
#include "playfield/OneRunScript.h"

#include <string>

#include "match/ScoreManager.h"

namespace fc {

void OneRunScript::OnContactBegin(const Contact& contact) {
  ScoreContact(contact, explosionStrength,
               ScoringRow(score, ball)
                   .Is("one")
                   .Counts(&ScoreManager::AddOneRun, oneRun)
                   .Credits()
                   .Shows(FloatingTextTemplate, std::to_string(score))
                   .Calls(EventCall::Kind::One));
}

}  // namespace fc
