/*
 * Scores a six in two ways from one row: a ball contact runs the shared scoring steps, while the
 * reward makes its own score calls and borrows only the row's texts.
 */
#include "playfield/SixRunScript.h"

#include "engine/Scene.h"
#include "match/InningsStory.h"
#include "match/ScoreManager.h"

namespace fc {

TargetScript::ScoringRow SixRunScript::Row() const {
  return ScoringRow(score, ball)
      .Is("six")
      .Counts(&ScoreManager::AddSixRun, sixRun)
      .Credits()
      .Shows(FloatingTextTemplate, std::to_string(score))
      .ThenShows(FlashingTextTemplate, displaySix)
      .Calls(EventCall::Kind::Six);
}

void SixRunScript::OnContactBegin(const Contact& contact) { ScoreContact(contact, explosionStrength, Row()); }

void SixRunScript::SixRunReward() {
  scene().clock().Stop();
  ScoreManager& sm = ScoreManager::instance(scene());
  InningsStory& story = InningsStory::Of(scene());
  story.BeginBall(scene(), "reward", 0, {}, 0);
  sm.AddScore(score);
  sm.AddSixRun(sixRun);
  story.EndBall(scene());
  PlaySound("");
  // The row also carries the credit and the tally, but ShowTexts reads neither, so the six is not
  // counted twice.
  ShowTexts(Row());
}

void SixRunScript::Skip() { scene().Log("Ad skipped"); }

void SixRunScript::Failed() { scene().Log("Ad failed to load"); }

}  // namespace fc
