#pragma once

#include <cstdint>
#include <string>

#include "engine/InningsBook.h"

namespace fc {

/// The persistent key-value store of the preferences. Keys are
/// case-sensitive texts; a value is a 32-bit integer or a text. Reads come
/// from memory; a write is visible to the next read at once; nothing
/// reaches storage before `Flush`, which commits every pending change
/// (writes and deletions) together.
class PrefsStore {
 public:
  virtual ~PrefsStore() = default;
  /// The integer under `key`; 0 when missing (or held as a text).
  virtual std::int32_t GetInt(const std::string& key) const = 0;
  virtual void SetInt(const std::string& key, std::int32_t value) = 0;
  /// The text under `key`; "" when missing (or held as an integer).
  virtual std::string GetString(const std::string& key) const = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual bool HasKey(const std::string& key) const = 0;
  /// Deleting a missing key does nothing.
  virtual void DeleteKey(const std::string& key) = 0;
  /// Commits every pending change. False (with a log line from the
  /// back-end) when storage refused it; the changes then stay pending.
  virtual bool Flush() = 0;
  /// Why the changes are not being saved, in words for the player ("the
  /// save folder is read-only: nothing will be kept"); "" while they are.
  virtual std::string savesOff() const { return ""; }
  /// The innings kept beside the preferences, flushed with them.
  virtual InningsBook& innings() = 0;
  /// Something the player should know about the saves while they work
  /// ("the save file was deleted while the game ran: ..."); "" when none.
  virtual std::string savesNote() const { return ""; }
};

}  // namespace fc
