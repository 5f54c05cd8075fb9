/*
 * Derives on every update whether an innings is in play, from the match screen being visible and
 * the result still being empty, and drives the leave button and the game music from that.
 */
#include "scene/MatchScreenSync.h"

#include "engine/AudioSource.h"
#include "engine/Scene.h"
#include "match/ScoreManager.h"
#include "scene/ScreenLayout.h"
#include "screens/PauseScript.h"

namespace fc {

void MatchScreenSync::Update() {
  UiModel& ui = scene().ui();
  const bool playing = ui.IsVisible(screen::Match) && ScoreManager::gameResult.empty();
  if (playing) {
    const bool paused = PauseScript::GameisPaused;
    ui.Get("pauseButton").shown = !paused;
    ui.Get("resumeButton").shown = paused;
    ui.Get("leaveMatchButton").shown = paused;
  } else {
    ui.Get("leaveMatchButton").shown = false;
  }
  // musicOn_ remembers the state last applied, so Play and Stop run on a change only, not on every
  // update.
  if (gameMusic && playing != musicOn_) {
    musicOn_ = playing;
    if (playing) gameMusic->Play(); else gameMusic->Stop();
  }
}

}  // namespace fc
