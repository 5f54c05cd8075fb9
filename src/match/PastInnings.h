#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/InningsBook.h"

namespace fc {

/// The screen of the past innings, opened from the records: the innings
/// the store keeps, newest first, and the story of the one chosen (the
/// newest when the screen opens).
class PastInnings : public Behaviour {
 public:
  /// Leaves the records for the list of past innings.
  void Open();
  /// Back to the records.
  void Back();
  /// Shows the innings at `index` of the list (out of range: nothing).
  void ShowInnings(int index);
  /// The innings on show, with its balls; nullopt when there is none.
  const std::optional<InningsRecord>& shown() const { return shown_; }

 private:
  std::vector<std::int64_t> ids_;  ///< the list's innings, by row
  std::optional<InningsRecord> shown_;
};

}  // namespace fc
