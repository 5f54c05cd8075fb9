/*
 * Pairs each pending change with the value filed before it, so that a series of changes to one key
 * shrinks to its last value or to nothing.
 */
#include "platform/files/PendingChanges.h"

#include <utility>

namespace fc {

void PendingChanges::Note(const std::string& key, std::optional<StoreFile::Value> before,
                          std::optional<StoreFile::Value> after) {
  const auto filed = filed_.find(key);
  if (filed == filed_.end()) {
    filed_.emplace(key, std::move(before));
    changes_.insert_or_assign(key, std::move(after));
    return;
  }
  // Filed 5, changed to 7, then back to 5: both entries go and nothing is written.
  if (after.has_value() && filed->second == after) {
    changes_.erase(key);
    filed_.erase(filed);
    return;
  }
  changes_.insert_or_assign(key, std::move(after));
}

void PendingChanges::NoteUnfiled(const std::string& key, StoreFile::Value value) {
  changes_.insert_or_assign(key, std::move(value));
  filed_.insert_or_assign(key, std::nullopt);
}

void PendingChanges::Clear() {
  changes_.clear();
  filed_.clear();
}

}  // namespace fc
