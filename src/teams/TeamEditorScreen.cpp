#include "teams/TeamEditorScreen.h"

#include <string>

#include "engine/NameCap.h"
#include "engine/PrefsStore.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/SceneSingleton.h"
#include "engine/Ui.h"
#include "match/GameManager.h"
#include "prefs/Keys.h"
#include "screens/MenuScreens.h"
#include "screens/UIManager.h"
#include "teams/DDEditTeamHandler.h"
#include "teams/DropDownTeamEdit.h"
#include "teams/DropDownTeamSelect.h"
#include "teams/PresetTeams.h"
#include "teams/TeamScreens.h"
#include "teams/TeamSelection.h"

namespace fc {

namespace {

constexpr int kSlots = 8;
constexpr int kBats = 11;

}  // namespace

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
  if (choice == 1) DeleteTeamKeys();
  resetTeamPanel->shown = false;
  scene().clock().Run();
  if (choice != 1) return;
  teamSelect->DefaultTeamLoad();
  teamSelect->UpdateTeam();
  teamEdit->UpdateTeam();
  // The slots the deletion left empty hold their presets again: saved now.
  scene().prefs().Flush();
}

void TeamEditorScreen::DeleteTeamKeys() {
  PrefsStore& prefs = scene().prefs();
  for (int m = 0; m <= kSlots; ++m) prefs.DeleteKey(keys::Team(m));
  for (int m = 0; m <= kSlots; ++m)
    for (int n = 1; n <= kBats; ++n) prefs.DeleteKey(keys::BatTeam(n, m));
  prefs.Flush();
}

void TeamEditorScreen::LoadPresetTeams() {
  PrefsStore& prefs = scene().prefs();
  for (int m = 1; m <= kSlots; ++m) WritePresetTeam(prefs, m);
  if (GameManager* game = SceneSingleton<GameManager>::Find(scene())) game->LoadTeam();

  const int s = teamscreens::SlotNumber(DDEditTeamHandler::teamNo(scene()));
  if (s == 0) return;
  UIManager& ui = UIManager::instance(scene());
  TeamSelection::Of(scene()).editorOnPlaceholder = false;
  const PresetTeam& current = PresetTeams()[static_cast<std::size_t>(s - 1)];
  for (int n = 1; n <= kBats; ++n) ui.EditBat(n, current.bats[static_cast<std::size_t>(n - 1)]);
  ui.EditTeam(current.team);
  const std::string name = ReadName(prefs, keys::Team(s));
  teamscreens::ShowTeamName(ui, name);
  ui.UpdateEditTeamDropDown(name);
}

void TeamEditorScreen::SetDefaultTeams() {
  PrefsStore& prefs = scene().prefs();
  for (int m = 1; m <= kSlots; ++m) {
    const std::string slot = keys::Num(m);
    prefs.SetString(keys::Team(slot), teamscreens::DefaultTeamName(slot));
    for (int n = 1; n <= kBats; ++n) prefs.SetString(keys::BatTeam(n, slot), teamscreens::DefaultBatName(n));
  }
  if (GameManager* game = SceneSingleton<GameManager>::Find(scene())) game->LoadTeam();

  // The widgets show the current slot's default name (slot 1's while none
  // is chosen), so a Save after this keeps each slot's own name.
  UIManager& ui = UIManager::instance(scene());
  const std::string& s = DDEditTeamHandler::teamNo(scene());
  const bool chosen = teamscreens::SlotNumber(s) != 0;
  teamscreens::ShowTeamName(ui, teamscreens::DefaultTeamName(chosen ? s : "1"));
  if (chosen) TeamSelection::Of(scene()).editorOnPlaceholder = false;
  for (int n = 1; n <= kBats; ++n) ui.EditBat(n, teamscreens::DefaultBatName(n));
  for (int n = 1; n <= kBats; ++n) ui.UpdateBatname(n, teamscreens::DefaultBatName(n));
}

void TeamEditorScreen::onUserClickYesNoPresetAllTeams(int choice) {
  if (choice == 1)
    LoadPresetTeams();
  else if (choice == 2)
    SetDefaultTeams();
  // The player confirmed the fill: it is saved at once.
  if (choice == 1 || choice == 2) scene().prefs().Flush();
  UIManager& ui = UIManager::instance(scene());
  ui.CloseQuestion(ui.presetTeamPanel);
}

}  // namespace fc
