/*
 * Removes its text object on a timer or when the match state moves on from the innings noted at
 * creation.
 */
#include "playfield/FloatingText.h"

#include "engine/SceneObject.h"
#include "engine/Scene.h"
#include "match/MatchState.h"

namespace fc {

void FloatingText::OnCreated() { innings_ = MatchState::Of(scene()).innings; }

void FloatingText::OnFirstFrame() {
  CallLater(DestroyTime, [this] { scene().Remove(object()); });
}

void FloatingText::OnFrame() {
  const MatchState& m = MatchState::Of(scene());
  // The removed() check avoids a second removal after the timer has fired.
  if ((m.innings != innings_ || !m.gameResult.empty()) && !object().removed()) scene().Remove(object());
}

}  // namespace fc
