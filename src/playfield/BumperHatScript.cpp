#include "playfield/BumperHatScript.h"

#include <string>

#include "match/MatchState.h"
#include "match/ScoreManager.h"

namespace fc {

void BumperHatScript::OnContactBegin(const Contact& contact) {
  const int score = scoreODI >= 0 && MatchState::Of(scene()).currentFormat == "ODI" ? scoreODI : this->score;
  ScoringRow row(score, ball);
  row.Is("bumper");
  if (score == 0) row.Counts(&ScoreManager::AddDotBall, 1);
  ScoreContact(contact, explosionStrength,
               row.Shows(FloatingTextTemplate, std::to_string(score))
                   .Calls(score == 0 ? EventCall::Kind::Bumper : EventCall::Kind::None));
}

}  // namespace fc
