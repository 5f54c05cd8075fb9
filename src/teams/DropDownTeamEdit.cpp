#include "teams/DropDownTeamEdit.h"

#include "engine/Scene.h"
#include "engine/Ui.h"
#include "screens/UIManager.h"
#include "teams/DDEditTeamHandler.h"
#include "teams/TeamScreens.h"

namespace fc {

void DropDownTeamEdit::OnFirstFrame() {
  list->options = teamscreens::SlotListEntries(scene().prefs());
  DropdownItemSelected(*list);
  list->AddChangeHandler([this](int) { DropdownItemSelected(*list); });
  UpdateTeam();
}

void DropDownTeamEdit::DropdownItemSelected(Widget& dropdown) {
  const std::string slot = ShowChoice(dropdown.value(), editTeam);
  if (slot.empty()) return;
  teamNo = slot;
  DDEditTeamHandler::teamNo = slot;
}

void DropDownTeamEdit::UpdateTeam() {
  editTeam = teamscreens::ShowCurrentSlot(UIManager::instance(scene()), scene().prefs());
  list->options = teamscreens::SlotListEntries(scene().prefs());
}

void DropDownTeamEdit::ResetTeamSelected() { BlankSlot(teamNo, editTeam); }

}  // namespace fc
