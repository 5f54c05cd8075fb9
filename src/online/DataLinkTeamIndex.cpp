/*
 * Each fetch of the index ends in ApplyChoice, which starts the picture download, so a choice
 * passes through two requests in turn. The index record is not kept: ApplyChoice works on the one
 * that has just arrived and reads the list's value at that moment, not the value that started the
 * fetch. Both downloads report a network failure through the schedule label.
 */
#include "online/DataLinkTeamIndex.h"

#include <utility>
#include <vector>

#include "engine/Scene.h"
#include "engine/SceneSingleton.h"
#include "online/DataTeamIndex.h"
#include "online/DownloadMark.h"
#include "screens/UIManager.h"

namespace fc {

DataLinkTeamIndex* DataLinkTeamIndex::instance(Scene& scene) { return SceneSingleton<DataLinkTeamIndex>::Find(scene); }
void DataLinkTeamIndex::OnCreated() { SceneSingleton<DataLinkTeamIndex>::Register(scene(), this); }
void DataLinkTeamIndex::OnRemoved() { SceneSingleton<DataLinkTeamIndex>::Withdraw(scene(), this); }

void DataLinkTeamIndex::OnFirstFrame() {
  StartRoutine(GetData(jsonURL));
  UIManager::instance(scene()).UpdateTeamIndexDropDown(kSelectMatch);
  schedule->text = kPrompt;
}

Routine DataLinkTeamIndex::GetData(std::string address) {
  // The six names follow the placeholder, so a list value is also the match number that
  // ApplyChoice looks up.
  return entries_.Download<DataTeamIndex>(
      scene(), list, std::move(address), {kSelectMatch, "Team index", "the screen keeps what it shows"},
      [](const DataTeamIndex& index) { return std::vector<std::string>(index.Match.begin(), index.Match.end()); },
      [this](const DataTeamIndex& index) { ApplyChoice(index); }, [this] { schedule->text = kNetworkFailure; });
}

void DataLinkTeamIndex::ApplyChoice(const DataTeamIndex& index) {
  const int k = list->value();
  if (k == 0) {
    StartRoutine(GetImage(index.index(0)));
    UIManager::instance(scene()).UpdateTeamIndexDropDown(kSelectMatch);
    schedule->text = kPrompt;
  } else if (k >= 1 && k <= DataTeamIndex::kMatches) {
    // With the list at 3 this takes Index[3] and Schedule[2], since only the pictures have an
    // entry 0.
    StartRoutine(GetImage(index.index(k)));
    schedule->text = index.schedule(k);
  }
}

// The address is taken by value because the index record it comes from is gone before the picture
// arrives.
Routine DataLinkTeamIndex::GetImage(std::string address) {
  Http* http = scene().services().http;
  if (!http) co_return;
  DownloadMark mark(teamIndex);
  auto request = http->Get(address, /*wantImage=*/true);
  co_await Response{request};
  if (request->networkError) {
    schedule->text = kNetworkFailure;
  } else if (request->image) {
    // The picture that completes last is the one shown.
    teamIndex->image = request->image;
  }
}

void DataLinkTeamIndex::DropdownItemSelected(Widget& dropdown) {
  const int k = dropdown.value();
  if (k == 0) {
    UIManager::instance(scene()).UpdateTeamIndexDropDown(kSelectMatch);
    schedule->text = kPrompt;
  }
  // Value 0 fetches too, as the default picture's address comes from the index.
  if (k >= 0 && k <= DataTeamIndex::kMatches) StartRoutine(GetData(jsonURL));
}

}  // namespace fc
