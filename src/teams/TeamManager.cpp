/*
 * Copies the typed names into the members, then from there into the store under keys built from
 * the typed team name.
 */
#include "teams/TeamManager.h"

#include "engine/PrefsStore.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "prefs/Keys.h"
#include "teams/TeamScreens.h"

namespace fc {

void TeamManager::CreateMyTeam() {
  PrefsStore& prefs = scene().prefs();
  myTeam = inputMyTeam->text;
  // "3" skips this write; "9" or "Team3" does not.
  if (teamscreens::SlotNumber(myTeam) == 0) prefs.SetString(keys::MyTeam(myTeam), myTeam);
  for (int k = 1; k <= static_cast<int>(myBat.size()); ++k) {
    std::string& name = myBat[static_cast<std::size_t>(k - 1)];
    name = inputMyBat[static_cast<std::size_t>(k - 1)]->text;
    prefs.SetString(keys::MyBat(myTeam, k), name);
  }
}

}  // namespace fc
