// The answers of the preset question of the display facade: they fill the
// team slots and load the playing team, so they live with the teams.

#include <string>

#include "engine/PrefsStore.h"
#include "engine/NameCap.h"
#include "engine/Scene.h"
#include "engine/SceneSingleton.h"
#include "match/GameManager.h"
#include "prefs/Keys.h"
#include "screens/UIManager.h"
#include "teams/DDEditTeamHandler.h"
#include "teams/PresetTeams.h"
#include "teams/TeamScreens.h"
#include "teams/TeamSelection.h"

namespace fc {

namespace {

constexpr int kSlots = 8;
constexpr int kBats = 11;

}  // namespace

void UIManager::LoadPresetTeams() {
  PrefsStore& prefs = scene().prefs();
  for (int m = 1; m <= kSlots; ++m) WritePresetTeam(prefs, m);
  if (GameManager* game = SceneSingleton<GameManager>::Find(scene())) game->LoadTeam();

  const int s = teamscreens::SlotNumber(DDEditTeamHandler::teamNo(scene()));
  if (s == 0) return;
  TeamSelection::Of(scene()).editorOnPlaceholder = false;
  const PresetTeam& current = PresetTeams()[static_cast<std::size_t>(s - 1)];
  for (int n = 1; n <= kBats; ++n) EditBat(n, current.bats[static_cast<std::size_t>(n - 1)]);
  EditTeam(current.team);
  const std::string name = ReadName(prefs, keys::Team(s));
  teamscreens::ShowTeamName(*this, name);
  UpdateEditTeamDropDown(name);
}

void UIManager::SetDefaultTeams() {
  PrefsStore& prefs = scene().prefs();
  for (int m = 1; m <= kSlots; ++m) {
    const std::string slot = keys::Num(m);
    prefs.SetString(keys::Team(slot), teamscreens::DefaultTeamName(slot));
    for (int n = 1; n <= kBats; ++n) prefs.SetString(keys::BatTeam(n, slot), teamscreens::DefaultBatName(n));
  }
  if (GameManager* game = SceneSingleton<GameManager>::Find(scene())) game->LoadTeam();

  // The widgets show the current slot's default name (slot 1's while none
  // is chosen), so a Save after this keeps each slot's own name.
  const std::string& s = DDEditTeamHandler::teamNo(scene());
  const bool chosen = teamscreens::SlotNumber(s) != 0;
  teamscreens::ShowTeamName(*this, teamscreens::DefaultTeamName(chosen ? s : "1"));
  if (chosen) TeamSelection::Of(scene()).editorOnPlaceholder = false;
  for (int n = 1; n <= kBats; ++n) EditBat(n, teamscreens::DefaultBatName(n));
  for (int n = 1; n <= kBats; ++n) UpdateBatname(n, teamscreens::DefaultBatName(n));
}

void UIManager::onUserClickYesNoPresetAllTeams(int choice) {
  if (choice == 1)
    LoadPresetTeams();
  else if (choice == 2)
    SetDefaultTeams();
  // The player confirmed the fill: it is saved at once.
  if (choice == 1 || choice == 2) scene().prefs().Flush();
  CloseQuestion(presetTeamPanel);
}

}  // namespace fc
