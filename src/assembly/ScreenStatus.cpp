/*
 * Refreshes the music line on the settings screen and the total on the game-over panel while each
 * is visible, working out the current value every frame but touching the widgets only when it
 * differs from the one last written.
 */
#include "assembly/ScreenStatus.h"

#include <cmath>
#include <string>

#include "engine/SoundLevels.h"
#include "engine/SoundSource.h"
#include "engine/Scene.h"
#include "engine/SceneSingleton.h"
#include "match/MatchState.h"
#include "match/ScoreManager.h"
#include "screens/GameMusic.h"
#include "screens/UIManager.h"

namespace fc {

void ScreenStatus::OnFrame() {
  const UIManager& s = UIManager::instance(scene());
  if (UiModel::IsVisible(*s.settingsScreen)) {
    const bool on = menuMusic && menuMusic->isPlaying();
    // Rounds instead of truncating: a level of 0.567 reads 57, not 56.
    const int percent = static_cast<int>(std::lround((music ? music->level() : 0.5f) * 100.0f));
    const bool muted = SoundLevels::Of(scene()).muted;
    const std::string state = std::string("Music is ") + (on ? "on" : "off") + ", level " + std::to_string(percent) +
                              " %" + (muted ? "; all sound muted (F8)" : "");
    // The text also decides when the button roles are updated. That works because it contains "on"
    // or "off"; without that word the highlight would go stale.
    if (state != shownMusic_) {
      shownMusic_ = state;
      s.musicState->text = state;
      s.musicOnButton->style.role = on ? Role::Primary : Role::Plain;
      s.musicOffButton->style.role = on ? Role::Plain : Role::Primary;
    }
  }
  if (UiModel::IsVisible(*s.gameOverPanel)) {
    if (const ScoreManager* score = SceneSingleton<ScoreManager>::Find(scene())) {
      const MatchState& match = MatchState::Of(scene());
      // Written when a figure changes, not every frame.
      const Final now{match.score, score->wicket, match.ball};
      if (now != shownFinal_) {
        shownFinal_ = now;
        s.finalScore->text = "Total " + std::to_string(now.score) + " for " + std::to_string(now.wickets) + " in " +
                             std::to_string(now.balls) + " balls";
      }
    }
  }
}

}  // namespace fc
