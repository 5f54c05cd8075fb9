/*
 * Fills the slot list and keeps the chosen slot and its team in the scene's TeamSelection, where
 * the gate reads the team.
 */
#include "teams/DDEditTeamHandler.h"

#include "engine/Ui.h"
#include "prefs/Keys.h"
#include "teams/TeamScreens.h"

namespace fc {

bool DDEditTeamHandler::TeamGateOpen(Scene& scene) { return editTeam(scene) != teamscreens::kSelectTeam; }

void DDEditTeamHandler::OpenTeamGate(Scene& scene) {
  // Empty text opens the gate; a real team name is kept.
  if (!TeamGateOpen(scene)) editTeam(scene).clear();
}

void DDEditTeamHandler::OnFirstFrame() {
  list->options.clear();
  for (int m = 0; m <= 8; ++m) list->options.push_back(keys::Num(m));
  // Applies the starting choice directly, before listening_ is set.
  DropdownItemSelected(*list);
  listening_ = true;  // the control table passes the list's choices on from here
}

void DDEditTeamHandler::DropdownItemSelected(Widget& dropdown) {
  const std::string slot = ShowChoice(dropdown.value(), editTeam(scene()));
  // An empty result keeps the earlier slot.
  if (!slot.empty()) teamNo(scene()) = slot;
}

void DDEditTeamHandler::ResetTeamSelected() { BlankSlot(teamNo(scene()), editTeam(scene())); }

}  // namespace fc
