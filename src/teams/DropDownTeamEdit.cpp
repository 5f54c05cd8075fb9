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
  listening_ = true;  // the control table passes the list's choices on from here
  UpdateTeam();
}

void DropDownTeamEdit::DropdownItemSelected(Widget& dropdown) {
  const std::string slot = ShowChoice(dropdown.value(), editTeam);
  if (slot.empty()) return;
  teamNo(scene()) = slot;
  DDEditTeamHandler::teamNo(scene()) = slot;
}

void DropDownTeamEdit::UpdateTeam() {
  editTeam = teamscreens::ShowCurrentSlot(scene());
  // Blank team acts on the slot on screen, which is now the current one.
  if (const std::string& slot = DDEditTeamHandler::teamNo(scene()); teamscreens::SlotNumber(slot) != 0)
    teamNo(scene()) = slot;
  list->options = teamscreens::SlotListEntries(scene().prefs());
}

void DropDownTeamEdit::ResetTeamSelected() { BlankSlot(teamNo(scene()), editTeam); }

}  // namespace fc
