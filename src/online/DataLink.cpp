#include "online/DataLink.h"

#include "engine/Scene.h"
#include "engine/SceneSingleton.h"
#include "online/Data.h"
#include "online/DownloadMark.h"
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
  Http* http = scene().services().http;
  if (!http) co_return;
  DownloadMark mark(list);
  auto request = http->Get(address);
  co_await Response{request};
  // A network failure is silent on the screen; the back-end logged it.
  if (request->networkError) co_return;

  Data data;
  if (!data.Map(request->body)) {
    scene().Log("Team feed " + address + ": " + WhyNotAJsonObject(request->body) + "; the list keeps its teams");
    co_return;
  }
  entries_.Refill(*list, kSelectTeam, {data.Team.begin(), data.Team.end()}, [this] { DropdownItemSelected(*list); });
  ApplyChoice(data);
}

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
