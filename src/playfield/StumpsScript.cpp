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
  if (keptOutODI && MatchState::Of(scene()).currentFormat == "ODI" && played && played->lastTouchWasShot() &&
      !hit.removed())
    if (auto* rescue = hit.Find<BallRescue>()) {
      rescue->CallDead(keptOutText);
      return;
    }
  WicketContact(other.object(), "bowled", wicket, ball, FlashingTextBowledTemplate, howout);
}

}  // namespace fc
