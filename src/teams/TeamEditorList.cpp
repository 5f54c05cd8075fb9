/*
 * Shows a chosen slot in the editor, or resets a slot to default names, for the lists derived from
 * this class. Either way editBat, the editor inputs and the batting card end up with the same
 * names. Both also set the shared editorOnPlaceholder flag, which GameManager::EditTeam checks
 * before saving.
 */
#include "teams/TeamEditorList.h"

#include "engine/NameCap.h"
#include "engine/PrefsStore.h"
#include "engine/Scene.h"
#include "match/GameManager.h"
#include "prefs/Keys.h"
#include "screens/UIManager.h"
#include "teams/TeamScreens.h"
#include "teams/TeamSelection.h"

namespace fc {

namespace {
constexpr int kBats = 11;
}  // namespace

std::string TeamEditorList::ShowChoice(int v, std::string& shownTeam) {
  UIManager& ui = UIManager::instance(scene());
  // The placeholder changes the team name only: editBat and the batsman widgets keep the names
  // shown before.
  if (v == 0) {
    shownTeam = teamscreens::kSelectTeam;
    teamscreens::ShowTeamName(ui, shownTeam);
    TeamSelection::Of(scene()).editorOnPlaceholder = true;
    return "";
  }
  const std::string slot = keys::Num(v);
  // A value of 9 or -1 ends here with the flag and widgets untouched.
  if (teamscreens::SlotNumber(slot) == 0) return "";
  TeamSelection::Of(scene()).editorOnPlaceholder = false;
  const PrefsStore& prefs = scene().prefs();
  shownTeam = ReadName(prefs, keys::Team(slot));
  teamscreens::ShowTeamName(ui, shownTeam);
  for (int n = 1; n <= kBats; ++n) {
    std::string& name = editBat[static_cast<std::size_t>(n - 1)];
    name = ReadName(prefs, keys::BatTeam(n, slot));
    ui.EditBat(n, name);
  }
  for (int n = 1; n <= kBats; ++n) ui.UpdateBatname(n, editBat[static_cast<std::size_t>(n - 1)]);
  return slot;
}

void TeamEditorList::BlankSlot(const std::string& t, std::string& shownTeam) {
  if (teamscreens::SlotNumber(t) == 0) return;
  UIManager& ui = UIManager::instance(scene());
  PrefsStore& prefs = scene().prefs();
  shownTeam = teamscreens::DefaultTeamName(t);
  prefs.SetString(keys::Team(t), shownTeam);
  teamscreens::ShowTeamName(ui, shownTeam);
  for (int n = 1; n <= kBats; ++n) editBat[static_cast<std::size_t>(n - 1)] = teamscreens::DefaultBatName(n);
  for (int n = 1; n <= kBats; ++n) prefs.SetString(keys::BatTeam(n, t), editBat[static_cast<std::size_t>(n - 1)]);
  for (int n = 1; n <= kBats; ++n) ui.EditBat(n, editBat[static_cast<std::size_t>(n - 1)]);
  for (int n = 1; n <= kBats; ++n) ui.UpdateBatname(n, editBat[static_cast<std::size_t>(n - 1)]);
  TeamSelection::Of(scene()).editorOnPlaceholder = false;
  // Runs after the writes because it reads the store, and it loads the current slot, which need
  // not be `t`.
  GameManager::instance(scene()).LoadTeam();
  // The player confirmed the blanking: it is saved at once.
  prefs.Flush();
}

}  // namespace fc
