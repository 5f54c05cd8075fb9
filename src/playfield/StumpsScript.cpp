/*
 * Decides what a ball entering the stumps' sensor means, from the last bat touch recorded on the
 * ball: kept out, caught behind or bowled. The two dismissals decided elsewhere enter through
 * their own methods and share the same wicket steps.
 */
#include "playfield/StumpsScript.h"

#include "engine/Shape.h"
#include "engine/SceneObject.h"
#include "match/MatchState.h"
#include "playfield/BallRescue.h"
#include "playfield/PlayedAndMissed.h"

namespace fc {

void StumpsScript::OnSensorEnter(const Shape& other) {
  SceneObject& hit = other.object();
  const auto* played = hit.Find<PlayedAndMissed>();
  // Without a BallRescue on the ball this falls through, and the ball takes a wicket even after a
  // shot.
  if (keptOutODI && MatchState::Of(scene()).currentFormat == "ODI" && played && played->lastTouchWasShot() &&
      !hit.removed())
    if (auto* rescue = hit.Find<BallRescue>()) {
      rescue->CallDead(keptOutText);
      return;
    }
  // With edgeSeconds 1, an edge at 12.0 is caught at 12.8 but bowled at 13.2.
  lastCaught_ = caughtBehind && played && played->lastTouch() == PlayedAndMissed::Touch::Edge &&
                scene().clock().gameSeconds() - played->lastTouchAt() <= edgeSeconds;
  if (lastCaught_)
    WicketContact(hit, "caught", wicket, ball, FlashingTextBowledTemplate, caughtBehindText, EventCall::Kind::Caught);
  else
    WicketContact(hit, "bowled", wicket, ball, FlashingTextBowledTemplate, howout, EventCall::Kind::Bowled);
}

void StumpsScript::Lbw(SceneObject& hit) {
  lastCaught_ = false;
  WicketContact(hit, "lbw", wicket, ball, FlashingTextBowledTemplate, lbwText, EventCall::Kind::Bowled);
}

void StumpsScript::CaughtBehind(SceneObject& hit) {
  lastCaught_ = true;
  WicketContact(hit, "caught", wicket, ball, FlashingTextBowledTemplate, caughtBehindText, EventCall::Kind::Caught);
}

}  // namespace fc
