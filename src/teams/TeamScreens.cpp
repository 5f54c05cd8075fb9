/*
 * Turns slot numbers and store contents into the texts that the team lists and editors show.
 * ShowCurrentSlot pulls the pieces together: it takes the current slot from DDEditTeamHandler,
 * looks its names up and sends them to the widgets. The store is read here but not written;
 * besides the widgets, only the shared placeholder flag changes.
 */
#include "teams/TeamScreens.h"

#include "engine/NameCap.h"
#include "engine/PrefsStore.h"
#include "prefs/Keys.h"
#include "engine/Scene.h"
#include "screens/UIManager.h"
#include "teams/DDEditTeamHandler.h"
#include "teams/TeamSelection.h"

namespace fc::teamscreens {

namespace {
constexpr int kSlots = 8;
constexpr int kBats = 11;
}  // namespace

// Compares whole texts, so "03" gives 0; callers use that 0 as the test for no valid slot.
int SlotNumber(const std::string& slot) {
  for (int m = 1; m <= kSlots; ++m)
    if (slot == keys::Num(m)) return m;
  return 0;
}

std::string DefaultTeamName(const std::string& slot) { return "Team" + slot; }
std::string DefaultBatName(int n) { return "Bat" + keys::Num(n); }

std::vector<std::string> SlotListEntries(const PrefsStore& prefs) {
  // The placeholder takes index 0, so a list value equals its slot number.
  std::vector<std::string> entries{kSelectTeam};
  for (int m = 1; m <= kSlots; ++m) entries.push_back(ReadName(prefs, keys::Team(m)));
  return entries;
}

void ShowTeamName(UIManager& ui, const std::string& name) {
  ui.UpdateMyTeam(name);
  ui.UpdateTeamName(name);
  ui.UpdateTeamNameButton(name);
  ui.UpdateSelectTeam(name);
  ui.EditTeam(name);
}

std::string ShowCurrentSlot(Scene& scene) {
  UIManager& ui = UIManager::instance(scene);
  const PrefsStore& prefs = scene.prefs();
  const std::string& s = DDEditTeamHandler::teamNo(scene);
  ui.UpdateTeamNo(s);
  const std::string name = ReadName(prefs, keys::Team(s));
  ShowTeamName(ui, name);
  ui.UpdateEditTeamDropDown(name);
  // With no slot chosen yet the batting card keeps the playing team's
  // order, which the store holds, rather than the names of no slot.
  const bool chosen = SlotNumber(s) != 0;
  for (int n = 1; n <= kBats; ++n)
    ui.UpdateBatname(n, ReadName(prefs, chosen ? keys::BatTeam(n, s) : keys::BatNname(n)));
  // Unlike the card above, the inputs use the slot's keys even when no slot is chosen.
  for (int n = 1; n <= kBats; ++n) ui.EditBat(n, ReadName(prefs, keys::BatTeam(n, s)));
  TeamSelection::Of(scene).editorOnPlaceholder = false;
  return name;
}

}  // namespace fc::teamscreens
