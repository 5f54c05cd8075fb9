#pragma once

#include "engine/Behaviour.h"
#include "engine/Scene.h"
#include "engine/Ui.h"

namespace fc {

/// Pauses and resumes the game through the time scale, toggled by Escape
/// or by the pause and resume buttons, and asks before quitting. The pause
/// holds whatever else closes over the game; a resume counts down
/// `resumeCountdown` real seconds before the ball moves. While a
/// full-screen ad covers the game, Escape and Resume do nothing.
class PauseScript : public Behaviour {
 public:
  /// Class-wide `GameisPaused`: the clock's pause, shared by every pause
  /// behaviour of the scene, false in a new one.
  static bool& GameisPaused(Scene& scene) { return scene.clock().paused; }

  /// "3, 2, 1": the screens show the count while the clock runs it down.
  static constexpr float kCountdownStep = 0.6f;
  float resumeCountdown = 3 * kCountdownStep;

  /// The question panel that asks whether to quit (set by the scene).
  Widget* exitPanel = nullptr;
  /// A question asked over the paused match (set by the scene; may be left
  /// null): while it is up, Escape resumes nothing; the answer does.
  Widget* questionPanel = nullptr;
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
  /// the question closes, and the game resumes unless it was paused before.
  void onUserClickYesNo(int choice);
  void LoadMenu();

 private:
  bool InningsOver() const;
  bool FullScreenAdShowing() const;
  bool pausedBeforeQuestion_ = false;
};

}  // namespace fc
