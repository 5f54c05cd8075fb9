#include "app/MenuPilot.h"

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
    ui.Click("newGameButton");
    wait_ = 30;
  } else if (ui.IsVisible(screen::Menu)) {
    if (ui.Get("teamSelectList").value() != slot_) ui.Choose("teamSelectList", slot_);
    if (ui.Get("formatSelectList").value() != (odi ? 2 : 1)) ui.Choose("formatSelectList", odi ? 2 : 1);
    ui.Click(odi ? "playODIButton" : "playT20Button");
    wait_ = 30;
  }
}

}  // namespace fc
