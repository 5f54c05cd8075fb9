/*
 * Works the menus by one decision a Step: from the game-over panel to a new game, and from the
 * menu to a match. After a click it sits out 30 Steps before it looks at the screens again.
 */
#include "app/MenuPilot.h"

#include <string>

#include "engine/Ui.h"
#include "engine/Scene.h"
#include "screens/UIManager.h"

namespace fc {

void MenuPilot::Step(Scene& scene) {
  UiModel& ui = scene.ui();
  if (wait_ > 0) {
    --wait_;
    return;
  }
  const bool odi = format_ == "ODI";
  const UIManager& s = UIManager::instance(scene);
  if (UiModel::IsVisible(*s.gameOverPanel)) {
    // The first Step that sees the panel only starts the wait; the click comes 121 Steps later.
    if (!resultShown_) {  // the result stays up two seconds before the next match
      resultShown_ = true;
      wait_ = 120;
      return;
    }
    resultShown_ = false;
    ui.Click(*s.newGameButton);
    wait_ = 30;
  } else if (UiModel::IsVisible(*s.gameOverDisplay)) {
    if (s.teamSelectList->value() != slot_) ui.Choose(*s.teamSelectList, slot_);
    if (s.formatSelectList->value() != (odi ? 2 : 1)) ui.Choose(*s.formatSelectList, odi ? 2 : 1);
    if (target_ > 0 && ui.Type(*s.revisedTarget, std::to_string(target_))) ui.Click(*s.revisedTargetButton);
    ui.Click(odi ? *s.playODIButton : *s.playT20Button);
    wait_ = 30;
  }
}

}  // namespace fc
