/*
 * Keeps the pause flag and the scene clock in step: pausing sets the flag and stops the clock,
 * resuming clears it and restarts the clock after the countdown. Escape, the buttons and the quit
 * question all go through Pause and Resume, so their guards apply to each.
 */
#include "screens/PauseScript.h"

#include "engine/AdsSdk.h"
#include "engine/Scene.h"

namespace fc {

bool PauseScript::InningsOver() const { return gameOverPanel && UiModel::IsVisible(*gameOverPanel); }

bool PauseScript::FullScreenAdShowing() const {
  const AdsSdk* ads = scene().services().ads;
  return ads && ads->IsFullScreenShowing();
}

void PauseScript::OnFrame() {
  if (!scene().input().Pressed(KeyName::Escape) || FullScreenAdShowing()) return;
  if (questionPanel && UiModel::IsVisible(*questionPanel)) return;
  if (GameisPaused(scene()))
    Resume();
  else
    Pause();
}

void PauseScript::Pause() {
  if (InningsOver()) return;
  GameisPaused(scene()) = true;
  scene().clock().Stop();
}

void PauseScript::Resume() {
  if (InningsOver() || FullScreenAdShowing()) return;
  GameisPaused(scene()) = false;
  scene().clock().RunAfter(resumeCountdown);
}

void PauseScript::QuitGame() {
  // Must be read before Pause() sets the flag, or the answer would find every game already paused
  // and leave it stopped.
  pausedBeforeQuestion_ = GameisPaused(scene());
  Pause();
  exitPanel->shown = true;
}

void PauseScript::onUserClickYesNo(int choice) {
  if (choice == 1) {
    // Headless runs and tests may have no application to quit.
    if (App* app = scene().services().app) app->Quit();
  }
  exitPanel->shown = false;
  if (!pausedBeforeQuestion_) Resume();
}

void PauseScript::LoadMenu() { scene().Log("Loading menu..."); }

}  // namespace fc
