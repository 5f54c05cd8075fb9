#include "assembly/ScreenStatus.h"

#include <cmath>
#include <string>

#include "engine/SoundLevels.h"
#include "engine/SoundSource.h"
#include "engine/Scene.h"
#include "engine/SceneSingleton.h"
#include "match/MatchState.h"
#include "match/ScoreManager.h"
#include "assembly/ScreenLayout.h"
#include "screens/GameMusic.h"

namespace fc {

void ScreenStatus::OnFrame() {
  UiModel& ui = scene().ui();
  if (ui.IsVisible(screen::Settings)) {
    const bool on = menuMusic && menuMusic->isPlaying();
    const int percent = static_cast<int>(std::lround((music ? music->level() : 0.5f) * 100.0f));
    const bool muted = SoundLevels::Of(scene()).muted;
    const std::string state = std::string("Music is ") + (on ? "on" : "off") + ", level " + std::to_string(percent) +
                              " %" + (muted ? "; all sound muted (F8)" : "");
    if (state != shownMusic_) {
      shownMusic_ = state;
      ui.Get("musicState").text = state;
      ui.Get("musicOnButton").style["role"] = on ? "primary" : "";
      ui.Get("musicOffButton").style["role"] = on ? "" : "primary";
    }
  }
  if (ui.IsVisible(screen::GameOver)) {
    if (const ScoreManager* score = SceneSingleton<ScoreManager>::Find(scene())) {
      const MatchState& match = MatchState::Of(scene());
      // Written when a figure changes, not every frame.
      const Final now{match.score, score->wicket, match.ball};
      if (now != shownFinal_) {
        shownFinal_ = now;
        ui.Get("finalScore").text = "Total " + std::to_string(now.score) + " for " + std::to_string(now.wickets) +
                                    " in " + std::to_string(now.balls) + " balls";
      }
    }
  }
}

}  // namespace fc
