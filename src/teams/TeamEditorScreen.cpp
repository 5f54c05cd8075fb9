#include "teams/TeamEditorScreen.h"

#include <string>

#include "engine/PrefsStore.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "screens/MenuScreens.h"
#include "screens/UIManager.h"
#include "teams/DDEditTeamHandler.h"
#include "teams/DropDownTeamEdit.h"
#include "teams/DropDownTeamSelect.h"
#include "teams/TeamScreens.h"

namespace fc {

void TeamEditorScreen::Open() {
  screens->Open(teamsScreen);
  // Both editor lists read the slot the editor shows: the current one.
  if (const int slot = teamscreens::SlotNumber(DDEditTeamHandler::teamNo(scene())); slot != 0) {
    teamSlotList->SetValueWithoutNotify(slot);
    teamEditList->SetValueWithoutNotify(slot);
  }
  if (editors->shownSelf()) {
    teamEdit->UpdateTeam();
    return;
  }
  editors->SetShown(true);  // the lists start with the next frame
}

void TeamEditorScreen::Back() {
  screens->Back(teamsScreen);
  // The menu's list shows the current slot, which is the team that plays;
  // with a team shown there, the way to a target and Play is open again.
  const std::string& current = DDEditTeamHandler::teamNo(scene());
  if (const int slot = teamscreens::SlotNumber(current); slot != 0) {
    teamSelect->list->SetValueWithoutNotify(slot);
    DDEditTeamHandler::OpenTeamGate(scene());
  }
  teamSelect->UpdateTeam();
}

void TeamEditorScreen::onUserClickYesNoResetTeams(int choice) {
  if (choice == 1) UIManager::instance(scene()).DeleteTeamKeys();
  resetTeamPanel->shown = false;
  scene().clock().Run();
  if (choice != 1) return;
  teamSelect->DefaultTeamLoad();
  teamSelect->UpdateTeam();
  teamEdit->UpdateTeam();
  // The slots the deletion left empty hold their presets again: saved now.
  scene().prefs().Flush();
}

}  // namespace fc
