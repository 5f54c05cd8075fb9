#include "teams/DDEditTeamHandler.h"

#include "engine/Ui.h"
#include "prefs/Keys.h"
#include "teams/TeamScreens.h"

namespace fc {

bool DDEditTeamHandler::TeamGateOpen(Scene& scene) { return editTeam(scene) != teamscreens::kSelectTeam; }

void DDEditTeamHandler::OpenTeamGate(Scene& scene) {
  if (!TeamGateOpen(scene)) editTeam(scene).clear();
}

void DDEditTeamHandler::OnFirstFrame() {
  list->options.clear();
  for (int m = 0; m <= 8; ++m) list->options.push_back(keys::Num(m));
  DropdownItemSelected(*list);
  list->AddChangeHandler([this](int) { DropdownItemSelected(*list); });
}

void DDEditTeamHandler::DropdownItemSelected(Widget& dropdown) {
  const std::string slot = ShowChoice(dropdown.value(), editTeam(scene()));
  if (!slot.empty()) teamNo(scene()) = slot;
}

void DDEditTeamHandler::ResetTeamSelected() { BlankSlot(teamNo(scene()), editTeam(scene())); }

}  // namespace fc
