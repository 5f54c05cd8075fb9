/*
 * Lists the stored innings, loads the chosen one with its balls, and replays it or shares it as a
 * picture. Open keeps the ids in the order the list is filled, so a row index picks an id and
 * ShowInnings reads that innings into shown_. Replay and ShareCard work on shown_, while
 * ReplayLast and ShareLastCard read the book afresh and need no Open before them.
 */
#include "match/PastInnings.h"

#include "engine/InningsCharts.h"
#include "engine/PrefsStore.h"
#include "engine/ShareCard.h"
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
  // Dropped first: on an empty list ShowInnings returns early and would leave the previous innings
  // on offer.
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
  // An innings that cannot be read leaves shown_ empty, and Replay and ShareCard then do nothing.
  shown_ = scene().prefs().innings().ReadInnings(ids_[static_cast<std::size_t>(index)]);
  if (shown_) UIManager::instance(scene()).UpdateInningsStory(*shown_);
}

void PastInnings::PlayReplay(const InningsRecord& r) {
  App* app = scene().services().app;
  if (!app) {
    scene().Log("Replay: this run cannot play an innings again");
    return;
  }
  // An innings carried on from a checkpoint was not recorded, so its replay text is empty and
  // nothing plays.
  if (!r.replay.empty()) app->PlayReplay(r.replay);
}

void PastInnings::Replay() {
  if (shown_) PlayReplay(*shown_);
}

std::optional<InningsRecord> PastInnings::Last() const {
  const InningsBook& book = scene().prefs().innings();
  const std::vector<InningsRecord> kept = book.Innings();
  if (kept.empty()) return std::nullopt;
  // The list runs newest first, so front() is the last innings; its id then fetches it with its
  // balls.
  return book.ReadInnings(kept.front().id);
}

void PastInnings::ReplayLast() {
  if (const auto last = Last()) PlayReplay(*last);
}

void PastInnings::ShareCard() {
  if (shown_) Share(*shown_);
}

void PastInnings::ShareLastCard() {
  if (const auto last = Last()) Share(*last);
}

void PastInnings::Share(const InningsRecord& r) {
  Services& s = scene().services();
  if (!s.cards || !s.images || !s.share || !s.app || s.app->cacheFolder().empty()) {
    scene().Log("Share: this run has no score card painter, share service or cache folder");
    return;
  }
  fc::ShareCard card;
  card.team = r.team;
  card.format = r.format;
  card.score = std::to_string(r.score) + " for " + std::to_string(r.wickets) + " in " + std::to_string(r.balls) +
               " balls";
  // "Won" with "12 runs" reads "Won by 12 runs"; without a margin the result stands alone.
  card.result = r.result + (r.margin.empty() ? "" : " by " + r.margin);
  card.worm = InningsCharts::Of(r.rows, r.target).WormText();
  std::vector<std::uint8_t> rgb;
  std::string error;
  if (!s.cards->Paint(card, rgb, &error)) {
    scene().Log("Share: " + error);
    return;
  }
  std::string path = s.app->cacheFolder();
  // back() needs a non-empty path, which the check at the top ensures.
  if (path.back() != '/') path += '/';
  path += kCardFile;
  if (!s.images->WritePng(path, fc::ShareCard::kWidth, fc::ShareCard::kHeight, rgb, &error)) {
    scene().Log("Share: " + error);
    return;
  }
  s.share->ShareFile(path, "My innings", "Howzzat! " + card.team + " " + card.score + ", " + card.result + ".");
}

void PastInnings::ToggleReplaySpeed() {
  // Successive calls alternate the pace: 4, 1, 4.
  replaySpeed_ = replaySpeed_ == 1 ? 4 : 1;
  if (App* app = scene().services().app) app->SetReplaySpeed(replaySpeed_);
  UIManager::instance(scene()).UpdateReplaySpeed(replaySpeed_);
}

void PastInnings::EndReplay() {
  if (App* app = scene().services().app) app->EndReplay();
}

}  // namespace fc
