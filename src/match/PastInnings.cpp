#include "match/PastInnings.h"

#include "engine/PrefsStore.h"
#include "engine/Scene.h"
#include "screens/UIManager.h"

namespace fc {

void PastInnings::Open() {
  UIManager& ui = UIManager::instance(scene());
  const std::vector<InningsRecord> innings = scene().prefs().innings().Innings();
  ids_.clear();
  for (const InningsRecord& r : innings) ids_.push_back(r.id);
  ui.UpdatePastInnings(innings);
  ui.recordsScreen->shown = false;
  ui.inningsScreen->shown = true;
  shown_.reset();
  ui.inningsList->SetValueWithoutNotify(0);
  ShowInnings(0);
}

void PastInnings::Back() {
  UIManager& ui = UIManager::instance(scene());
  ui.inningsScreen->shown = false;
  ui.recordsScreen->shown = true;
}

void PastInnings::ShowInnings(int index) {
  if (index < 0 || index >= static_cast<int>(ids_.size())) return;
  shown_ = scene().prefs().innings().ReadInnings(ids_[static_cast<std::size_t>(index)]);
  if (shown_) UIManager::instance(scene()).UpdateInningsStory(*shown_);
}

void PastInnings::Replay() {
  if (shown_ && !shown_->replay.empty()) scene().services().app->PlayReplay(shown_->replay);
}

void PastInnings::ReplayLast() {
  const InningsBook& book = scene().prefs().innings();
  const std::vector<InningsRecord> kept = book.Innings();
  if (kept.empty()) return;
  const auto last = book.ReadInnings(kept.front().id);
  if (last && !last->replay.empty()) scene().services().app->PlayReplay(last->replay);
}

void PastInnings::ToggleReplaySpeed() {
  replaySpeed_ = replaySpeed_ == 1 ? 4 : 1;
  scene().services().app->SetReplaySpeed(replaySpeed_);
  UIManager::instance(scene()).UpdateReplaySpeed(replaySpeed_);
}

void PastInnings::EndReplay() { scene().services().app->EndReplay(); }

}  // namespace fc
