/*
 * Downloads the team feed and copies the chosen team's names into the edit fields. The first frame
 * starts one download, and each later choice of a team starts another, so no feed record is kept
 * here between choices.
 */
#include "online/DataLink.h"

#include <utility>
#include <vector>

#include "engine/Scene.h"
#include "engine/SceneSingleton.h"
#include "online/Data.h"
#include "screens/UIManager.h"

namespace fc {

DataLink* DataLink::instance(Scene& scene) { return SceneSingleton<DataLink>::Find(scene); }
void DataLink::OnCreated() { SceneSingleton<DataLink>::Register(scene(), this); }
void DataLink::OnRemoved() { SceneSingleton<DataLink>::Withdraw(scene(), this); }

void DataLink::OnFirstFrame() {
  StartRoutine(GetData(jsonURL));
  UIManager::instance(scene()).UpdateWorldTeamDropDown(kSelectTeam);
}

Routine DataLink::GetData(std::string address) {
  // A network failure is silent on the screen; the back-end logged it.
  return entries_.Download<Data>(
      scene(), list, std::move(address), {kSelectTeam, "Team feed", "the list keeps its teams"},
      [](const Data& data) { return std::vector<std::string>(data.Team.begin(), data.Team.end()); },
      [this](const Data& data) { ApplyChoice(data); }, [] {});
}

// Reads the list when called, so a choice changed during the download decides which team is filled
// in. Values outside 0 to 8 change nothing.
void DataLink::ApplyChoice(const Data& data) {
  UIManager& ui = UIManager::instance(scene());
  const int k = list->value();
  if (k == 0) {
    ui.UpdateWorldTeamDropDown(kSelectTeam);
  } else if (k >= 1 && k <= Data::kTeams) {
    ui.EditTeam(data.team(k));
    for (int n = 1; n <= Data::kBats; ++n) ui.EditBat(n, data.bat(n, k));
  }
}

// Choice 0 needs no feed and is answered at once; teams 1 to 8 get their names later, through
// ApplyChoice.
void DataLink::DropdownItemSelected(Widget& dropdown) {
  const int k = dropdown.value();
  if (k == 0) {
    UIManager& ui = UIManager::instance(scene());
    ui.UpdateWorldTeamDropDown(kSelectTeam);
    ui.ShowLoadTeamButton(true);
    ui.ShowResetTeamButton(true);
  } else if (k >= 1 && k <= Data::kTeams) {
    StartRoutine(GetData(jsonURL));
  }
}

}  // namespace fc
