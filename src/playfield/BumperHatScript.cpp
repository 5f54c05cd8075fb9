/*
 * Turns a bumper contact into a scoring row. The format picks the runs first, then the ball's own
 * bumper count may cut them to zero or skip scoring altogether.
 */
#include "playfield/BumperHatScript.h"

#include <string>

#include "engine/Contact.h"
#include "engine/SceneObject.h"
#include "match/MatchState.h"
#include "match/ScoreManager.h"
#include "playfield/PlayedAndMissed.h"

namespace fc {

void BumperHatScript::OnContactBegin(const Contact& contact) {
  const bool odi = MatchState::Of(scene()).currentFormat == "ODI";
  // In an ODI a scoreODI of 0 still replaces score; a negative one falls back to it.
  int score = scoreODI >= 0 && odi ? scoreODI : this->score;
  if (rattleT20 && !odi && !TakenOff(contact.object))
    if (auto* played = contact.object->Find<PlayedAndMissed>()) {
      // A count of 0 leaves the score alone and 1 makes it zero. From 2 on, the early return comes
      // before a row is built.
      const int before = played->NoteBumper();
      if (before >= 2) {  // the rattle goes on: the bumper only kicks the ball
        Push(contact, explosionStrength);
        PlaySound("");
        FlashCap();
        return;
      }
      if (before == 1) score = 0;  // the rattle's one dot ball
    }
  ScoringRow row(score, ball);
  row.Is("bumper");
  if (score == 0) row.Counts(&ScoreManager::AddDotBall, 1);
  ScoreContact(contact, explosionStrength,
               row.Shows(FloatingTextTemplate, std::to_string(score))
                   .Calls(score == 0 ? EventCall::Kind::Bumper : EventCall::Kind::None));
}

}  // namespace fc
