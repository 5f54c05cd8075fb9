/*
 * Scores a four in one row passed to ScoreContact. The runs come from score, while fourRun is the
 * amount given to AddFourRun, so the two are set separately.
 */
#include "playfield/FourRunScript.h"

#include "match/ScoreManager.h"

namespace fc {

void FourRunScript::OnContactBegin(const Contact& contact) {
  ScoreContact(contact, explosionStrength,
               ScoringRow(score, ball)
                   .Is("four")
                   .Counts(&ScoreManager::AddFourRun, fourRun)
                   .Credits()
                   .Shows(FloatingTextTemplate, std::to_string(score))
                   .ThenShows(FlashingTextTemplate, displayFour)
                   .Calls(EventCall::Kind::Four));
}

}  // namespace fc
