#include "assembly/MatchScreenSync.h"

#include "engine/SoundSource.h"
#include "engine/Scene.h"
#include "match/ScoreManager.h"
#include "assembly/ScreenLayout.h"
#include "screens/GameMusic.h"
#include "screens/PauseScript.h"

namespace fc {

void MatchScreenSync::OnFirstFrame() {
  // The settings slider opens on the level the music starts with (a saved
  // one from an earlier run).
  if (music) scene().ui().Get("musicSlider").sliderValue = music->level();
}

void MatchScreenSync::OnFrame() {
  UiModel& ui = scene().ui();
  const bool playing = ui.IsVisible(screen::Match) && MatchState::Of(scene()).gameResult.empty();
  if (playing) {
    const bool paused = PauseScript::GameisPaused;
    ui.Get("pauseButton").shown = !paused;
    ui.Get("resumeButton").shown = paused;
    ui.Get("leaveMatchButton").shown = paused;
  } else {
    ui.Get("leaveMatchButton").shown = false;
  }
  if (!gameMusic) return;
  // The match music follows the player's music level; 0 keeps it silent.
  const float level = music ? music->level() : 0.5f;
  gameMusic->volume = level;
  const bool wanted = playing && level > 0.0f;
  if (wanted != musicOn_) {
    musicOn_ = wanted;
    if (wanted)
      gameMusic->Play();
    else
      gameMusic->Stop();
  }
}

}  // namespace fc
