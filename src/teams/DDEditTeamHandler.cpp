#include "teams/DDEditTeamHandler.h"

#include "engine/Ui.h"
#include "prefs/Keys.h"
#include "teams/TeamScreens.h"

namespace fc {

bool DDEditTeamHandler::TeamGateOpen() { return editTeam != teamscreens::kSelectTeam; }

void DDEditTeamHandler::OnFirstFrame() {
  list->options.clear();
  for (int m = 0; m <= 8; ++m) list->options.push_back(keys::Num(m));
  DropdownItemSelected(*list);
  list->AddChangeHandler([this](int) { DropdownItemSelected(*list); });
}

void DDEditTeamHandler::DropdownItemSelected(Widget& dropdown) {
  const std::string slot = ShowChoice(dropdown.value(), editTeam);
  if (!slot.empty()) teamNo = slot;
}

void DDEditTeamHandler::ResetTeamSelected() { BlankSlot(teamNo, editTeam); }

}  // namespace fc
