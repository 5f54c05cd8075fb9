/*
 * Shows one of two stored teams on the team label and batting card, at start and on each later
 * choice. A choice reads the store without writing it and refreshes the members and widgets
 * together.
 */
#include "teams/DropDownHandler.h"

#include "engine/NameCap.h"
#include "engine/PrefsStore.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "prefs/Keys.h"
#include "screens/UIManager.h"

namespace fc {

void DropDownHandler::OnFirstFrame() {
  list->options = {"1", "2"};
  DropdownItemSelected(*list);
  listening_ = true;  // the control table passes the list's choices on from here
}

void DropDownHandler::DropdownItemSelected(Widget& dropdown) {
  const int v = dropdown.value();
  if (v != 0 && v != 1) return;
  // List value 1 means slot 2, read from "Team2" and "Team2TBat1" onwards.
  const int m = v + 1;
  const PrefsStore& prefs = scene().prefs();
  UIManager& ui = UIManager::instance(scene());
  MyTeam = ReadName(prefs, keys::Team(m));
  ui.UpdateMyTeam(MyTeam);
  for (int n = 1; n <= static_cast<int>(TBat.size()); ++n) {
    std::string& name = TBat[static_cast<std::size_t>(n - 1)];
    name = ReadName(prefs, keys::TeamTBat(m, n));
    ui.UpdateBatname(n, name);
  }
}

}  // namespace fc
