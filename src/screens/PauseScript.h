#pragma once

#include "engine/Behaviour.h"
#include "engine/Scene.h"
#include "engine/Ui.h"

namespace fc {

/// Pauses and resumes the game through the time scale, toggled by Escape
/// or by the pause and resume buttons, and asks before quitting.
class PauseScript : public Behaviour {
 public:
  /// Class-wide `GameisPaused`: shared by every pause behaviour of the
  /// scene, false in a new one.
  static bool& GameisPaused(Scene& scene) { return scene.Shared<PauseState>().paused; }

  /// The question panel that asks whether to quit (set by the scene).
  Widget* exitPanel = nullptr;
  /// The game-over screen (set by the scene; may be left null). While it is
  /// up the innings is over and stays stopped: pausing and resuming do
  /// nothing, so the physics cannot start again under the result.
  Widget* gameOverPanel = nullptr;

  /// Escape toggles between paused and running.
  void OnFrame() override;

  void Pause();
  void Resume();
  /// Stops the game, then asks whether to quit.
  void QuitGame();
  /// 1 quits the application; any other answer keeps it running. Either way
  /// the question closes and the game resumes.
  void onUserClickYesNo(int choice);
  void LoadMenu();

 private:
  bool InningsOver() const;
  struct PauseState {
    bool paused = false;
  };
};

}  // namespace fc
