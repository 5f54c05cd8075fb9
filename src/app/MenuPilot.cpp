#include "app/MenuPilot.h"

#include <string>

#include "engine/Ui.h"
#include "assembly/ScreenLayout.h"

namespace fc {

void MenuPilot::Step(UiModel& ui) {
  if (wait_ > 0) {
    --wait_;
    return;
  }
  const bool odi = format_ == "ODI";
  if (ui.IsVisible(screen::GameOver)) {
    if (!resultShown_) {  // the result stays up two seconds before the next match
      resultShown_ = true;
      wait_ = 120;
      return;
    }
    resultShown_ = false;
    ui.Click("newGameButton");
    wait_ = 30;
  } else if (ui.IsVisible(screen::Menu)) {
    if (ui.Get("teamSelectList").value() != slot_) ui.Choose("teamSelectList", slot_);
    if (ui.Get("formatSelectList").value() != (odi ? 2 : 1)) ui.Choose("formatSelectList", odi ? 2 : 1);
    if (target_ > 0 && ui.Type("revisedTarget", std::to_string(target_))) ui.Click("revisedTargetButton");
    ui.Click(odi ? "playODIButton" : "playT20Button");
    wait_ = 30;
  }
}

}  // namespace fc
