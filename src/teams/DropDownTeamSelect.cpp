#include "teams/DropDownTeamSelect.h"

#include "engine/NameCap.h"
#include "engine/PrefsStore.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "prefs/Keys.h"
#include "screens/UIManager.h"
#include "teams/DDEditTeamHandler.h"
#include "teams/DropDownFormatSelect.h"
#include "teams/PresetTeams.h"
#include "teams/TeamScreens.h"

namespace fc {

void DropDownTeamSelect::OnFirstFrame() {
  DefaultTeamLoad();
  list->options = teamscreens::SlotListEntries(scene().prefs());
  DropdownItemSelected(*list);
  UpdateTeam();
  listening_ = true;  // the control table passes the list's choices on from here
  UIManager::instance(scene()).UpdateTeamNameButton(teamscreens::kSelectTeam);
}

void DropDownTeamSelect::DefaultTeamLoad() {
  PrefsStore& prefs = scene().prefs();
  // Only the name key is tested: a named slot keeps its roster as it is.
  for (int m = 1; m <= static_cast<int>(PresetTeams().size()); ++m)
    if (!prefs.HasKey(keys::Team(m))) WritePresetTeam(prefs, m);
}

void DropDownTeamSelect::DropdownItemSelected(Widget& dropdown) {
  const int v = dropdown.value();
  UIManager& ui = UIManager::instance(scene());
  if (v == 0) {
    editTeam = teamscreens::kSelectTeam;
    teamscreens::ShowTeamName(ui, editTeam);
    ui.ShowTargetT20Panel(false);
    ui.ShowTargetODIPanel(false);
    ui.ShowRevisedTargetPanel(false);
    ui.ShowCreateEditTeamButton(false);
    dropdownFormatSelect->DropDownHide();
    return;
  }
  const std::string slot = keys::Num(v);
  if (teamscreens::SlotNumber(slot) == 0) return;
  DDEditTeamHandler::teamNo(scene()) = slot;
  // Choosing a team here always reopens the way to a target and Play.
  DDEditTeamHandler::OpenTeamGate(scene());
  ui.UpdateTeamName(ReadName(scene().prefs(), keys::Team(slot)));
  SelectFormat();
  ui.ShowCreateEditTeamButton(true);
}

void DropDownTeamSelect::UpdateTeam() {
  editTeam = teamscreens::ShowCurrentSlot(scene());
  list->options = teamscreens::SlotListEntries(scene().prefs());
}

void DropDownTeamSelect::SelectFormat() {
  dropdownFormatSelect->DropDownShow();
  DropDownFormatSelect::ShowFormatTarget(scene(), scene().prefs().GetString(keys::CurrentFormat));
}

}  // namespace fc
