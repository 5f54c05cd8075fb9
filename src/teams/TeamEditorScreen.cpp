#include "teams/TeamEditorScreen.h"

#include <string>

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
  screens->Open(teamsScreen->id());
  if (editors->shownSelf()) {
    teamEdit->UpdateTeam();
    return;
  }
  if (const int slot = teamscreens::SlotNumber(DDEditTeamHandler::teamNo(scene())); slot != 0) {
    teamSlotList->SetValueWithoutNotify(slot);
    teamEditList->SetValueWithoutNotify(slot);
  }
  editors->SetShown(true);  // the lists start with the next frame
}

void TeamEditorScreen::Back() {
  screens->Back(teamsScreen->id());
  teamSelect->UpdateTeam();
}

void TeamEditorScreen::onUserClickYesNoResetTeams(int choice) {
  if (choice == 1) UIManager::instance(scene()).DeleteTeamKeys();
  resetTeamPanel->shown = false;
  scene().clock().scale = 1.0f;
  if (choice != 1) return;
  teamSelect->DefaultTeamLoad();
  teamSelect->UpdateTeam();
  teamEdit->UpdateTeam();
}

}  // namespace fc
