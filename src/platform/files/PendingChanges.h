#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "platform/files/StoreFile.h"

namespace fc {

/// The changes of the preferences since the last good flush, ordered (a
/// flush writes them in a fixed order), and for each what the file holds:
/// a key changed and changed back to the file's value (a screen that shows
/// a choice before the saved one is put back) has nothing left to write, so
/// the next flush writes and syncs nothing for it.
class PendingChanges {
 public:
  /// `key` went from `before` (its value in memory until now, which is the
  /// file's while it had no pending change) to `after` (nullopt: deleted).
  void Note(const std::string& key, std::optional<StoreFile::Value> before, std::optional<StoreFile::Value> after);
  /// `key` is to be written as `value`, and the file is not known to hold
  /// anything for it.
  void NoteUnfiled(const std::string& key, StoreFile::Value value);

  const StoreFile::Changes& changes() const { return changes_; }
  std::size_t size() const { return changes_.size(); }
  bool empty() const { return changes_.empty(); }
  /// The file now holds every change.
  void Clear();

 private:
  StoreFile::Changes changes_;
  /// For each key in changes_, what the file holds for it (nullopt: none,
  /// or not known). Only a value the file holds ends a change: a key
  /// deleted again is deleted in the file all the same, to be sure.
  StoreFile::Changes filed_;
};

}  // namespace fc
