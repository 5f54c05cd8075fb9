// The team operations of GameManager: they move team data between the
// current slot, the team editor's inputs and the playing team.

#include <string>

#include "engine/PrefsStore.h"
#include "engine/NameCap.h"
#include "engine/Scene.h"
#include "match/GameManager.h"
#include "prefs/Keys.h"
#include "screens/UIManager.h"
#include "teams/DDEditTeamHandler.h"
#include "teams/TeamScreens.h"
#include "teams/TeamSelection.h"

namespace fc {

namespace {

constexpr int kBats = 11;

}  // namespace

// ---------------------------------------------------------------------- teams

void GameManager::LoadTeam() {
  MatchState& m = match();
  PrefsStore& prefs = scene().prefs();
  UIManager& ui = UIManager::instance(scene());
  const std::string& s = DDEditTeamHandler::teamNo(scene());
  Teamname = ReadName(prefs, keys::Team(s));
  ui.UpdateMyTeam(Teamname);
  ui.UpdateTeamNameButton(Teamname);
  ui.UpdateTeamName(Teamname);
  for (int n = 1; n <= kBats; ++n) {
    std::string& name = Batname[static_cast<std::size_t>(n - 1)];
    name = ReadName(prefs, keys::BatTeam(n, s));
    ui.UpdateBatname(n, name);
  }
  for (int n = 1; n <= kBats; ++n) prefs.SetString(keys::BatNname(n), Batname[static_cast<std::size_t>(n - 1)]);
  m.rightBatName = ReadName(prefs, keys::BatNname(1));
  ui.UpdateRBName(m.rightBatName);
  m.leftBatName = ReadName(prefs, keys::BatNname(2));
  ui.UpdateLBName(m.leftBatName);
}

void GameManager::EditTeam() {
  // The placeholder's "Select Team" in the inputs belongs to no slot: saving
  // it would rename the current slot "Select Team". A name typed over it,
  // or a downloaded team put into the inputs, is saved as usual.
  if (TeamSelection::Of(scene()).editorOnPlaceholder && inputEditTeam->text == teamscreens::kSelectTeam) {
    scene().Log("GameManager: the team editor shows no team (Select Team); nothing saved");
    return;
  }
  PrefsStore& prefs = scene().prefs();
  UIManager& ui = UIManager::instance(scene());
  const std::string& s = DDEditTeamHandler::teamNo(scene());
  editTeam = inputEditTeam->text;
  prefs.SetString(keys::Team(s), editTeam);
  ui.UpdateMyTeam(editTeam);
  for (int n = 1; n <= kBats; ++n) {
    std::string& name = editBat[static_cast<std::size_t>(n - 1)];
    name = inputBat[static_cast<std::size_t>(n - 1)]->text;
    prefs.SetString(keys::BatTeam(n, s), name);
    ui.EditBat(n, name);
  }
  LoadTeam();
  // The player confirmed the edit: it is saved at once.
  prefs.Flush();
}

void GameManager::StoreTeam() {
  theTeamName = inputFieldTeam->text;
  scene().prefs().SetString(keys::TeamName, theTeamName);
  UIManager::instance(scene()).UpdateTeamName(theTeamName);
}

}  // namespace fc
