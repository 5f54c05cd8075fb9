#include "screens/PauseScript.h"

#include "engine/Scene.h"

namespace fc {

bool PauseScript::InningsOver() const { return gameOverPanel && UiModel::IsVisible(*gameOverPanel); }

void PauseScript::OnFrame() {
  if (!scene().input().Pressed(KeyName::Escape)) return;
  if (GameisPaused(scene()))
    Resume();
  else
    Pause();
}

void PauseScript::Pause() {
  if (InningsOver()) return;
  scene().clock().scale = 0.0f;
  GameisPaused(scene()) = true;
}

void PauseScript::Resume() {
  if (InningsOver()) return;
  scene().clock().scale = 1.0f;
  GameisPaused(scene()) = false;
}

void PauseScript::QuitGame() {
  Pause();
  exitPanel->shown = true;
}

void PauseScript::onUserClickYesNo(int choice) {
  if (choice == 1) {
    // Headless runs and tests may have no application to quit.
    if (App* app = scene().services().app) app->Quit();
  }
  exitPanel->shown = false;
  Resume();
}

void PauseScript::LoadMenu() { scene().Log("Loading menu..."); }

}  // namespace fc
