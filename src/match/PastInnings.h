#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/InningsBook.h"

namespace fc {

/// The screen of the past innings, opened from the records: the innings
/// the store keeps, newest first, and the story of the one chosen (the
/// newest when the screen opens). Also the replays in the window: of the
/// innings on show, of the last one from the score card, and the pace and
/// the way out while one plays.
class PastInnings : public Behaviour {
 public:
  static constexpr const char* kCardFile = "scoreCard.png";

  /// Leaves the records for the list of past innings.
  void Open();
  /// Back to the records.
  void Back();
  /// Shows the innings at `index` of the list (out of range: nothing).
  void ShowInnings(int index);
  /// Plays the innings on show again in the window.
  void Replay();
  /// Plays the last innings kept (the score card's) again in the window.
  void ReplayLast();
  /// Shares the innings on show as a score card picture (`scoreCard.png`
  /// in the cache folder, replaced each time), beside the screenshot the
  /// game-over screen shares.
  void ShareCard();
  /// The same for the last innings kept (the score card's).
  void ShareLastCard();
  /// In a replay: four times as fast, or back to the pace it was played at.
  void ToggleReplaySpeed();
  /// In a replay: back to the game.
  void EndReplay();
  /// The innings on show, with its balls; nullopt when there is none.
  const std::optional<InningsRecord>& shown() const { return shown_; }

 private:
  void Share(const InningsRecord& innings);
  void PlayReplay(const InningsRecord& innings);
  /// The newest innings kept, with its balls.
  std::optional<InningsRecord> Last() const;

  std::vector<std::int64_t> ids_;  ///< the list's innings, by row
  std::optional<InningsRecord> shown_;
  int replaySpeed_ = 1;
};

}  // namespace fc
