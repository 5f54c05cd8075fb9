#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>

#include "engine/PrefsStore.h"
#include "engine/Services.h"
#include "platform/files/SqliteStatement.h"

namespace fc {

/// The preferences store in an SQLite file, `<folder>/prefs.sqlite3`, with
/// one table:
///
///   CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL,
///                       type TEXT NOT NULL CHECK (type IN ('int','text')),
///                       value NOT NULL) WITHOUT ROWID;
///
/// Integers are stored as SQLite integers, texts as SQLite texts, byte for
/// byte (NUL bytes and any length included).
///
/// The whole store is read into memory when it opens; reads and writes then
/// work on that copy, and a write is visible at once. Nothing reaches the
/// file before `Flush`, which writes every pending change (writes and
/// deletions) in one transaction; the file is in write-ahead-log mode with
/// full syncs, so a flushed change survives the process being killed or the
/// machine losing power, and the file always opens cleanly afterwards.
///
/// Faults never stop the game, and each is told in one log line:
/// - a file that is not a store (not SQLite, another schema, corrupt) is
///   renamed to `prefs.sqlite3.corrupt-YYYYMMDD-HHMMSS` (with a number added
///   when that name is taken) and the store starts empty in a new file;
/// - a folder that cannot be created or written, or a file that cannot be
///   opened: the store runs in memory and every `Flush` fails in the log;
/// - a flush the file refuses (disk full, file locked by another program)
///   returns false and keeps the changes pending for the next flush.
///
/// Rows whose type is unknown, or whose value does not match its type, read
/// as missing and are left in the file as they are (until the game writes
/// that key). Only the game thread may use the store.
class SqlitePrefsStore : public PrefsStore {
 public:
  static constexpr const char* kFileName = "prefs.sqlite3";

  /// Opens (creating it and `folder` when missing) the store of `folder`.
  /// `log` receives the fault lines; it must outlive the store.
  SqlitePrefsStore(const std::string& folder, Log* log);
  ~SqlitePrefsStore() override;
  SqlitePrefsStore(const SqlitePrefsStore&) = delete;
  SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

  std::int32_t GetInt(const std::string& key) const override;
  void SetInt(const std::string& key, std::int32_t value) override;
  std::string GetString(const std::string& key) const override;
  void SetString(const std::string& key, const std::string& value) override;
  bool HasKey(const std::string& key) const override;
  void DeleteKey(const std::string& key) override;
  bool Flush() override;

  /// The store file's path.
  const std::string& path() const { return path_; }
  /// False when the store runs in memory only (its file could not be opened).
  bool persistent() const { return db_ != nullptr; }
  /// How many keys have changes that the next flush writes.
  std::size_t pendingCount() const { return pending_.size(); }
  /// How long a flush waits for another program that holds the file
  /// (default one second) before it fails and keeps its changes.
  void SetBusyTimeout(int milliseconds);

 private:
  using Value = std::variant<std::int32_t, std::string>;
  enum class Opened { Ok, NotAStore, Unavailable };

  void Open();
  Opened TryOpen(std::string* reason);
  Opened LoadRows(std::string* reason);
  void Close();
  void Set(const std::string& key, Value value);
  bool WritePending(std::string* reason);
  std::string Error(const char* what) const;
  void Report(const std::string& line) const;

  std::string folder_;
  std::string path_;
  Log* log_;
  int busyTimeoutMs_;
  sqlite3* db_ = nullptr;
  std::string unavailable_;  ///< why the store runs in memory
  SqliteStatement begin_, commit_, rollback_, upsert_, erase_;
  std::unordered_map<std::string, Value> values_;
  /// The changes since the last good flush: a value to write, or nullopt
  /// for a deletion. Ordered, so a flush writes in a fixed order.
  std::map<std::string, std::optional<Value>> pending_;
};

}  // namespace fc
