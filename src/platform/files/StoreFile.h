#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/files/InningsTables.h"
#include "platform/files/SqliteStatement.h"

namespace fc {

/// One connection to a store file (the table `prefs (key, type, value)`):
/// opening it with its checks, reading its rows, writing changes in one
/// transaction. `SqlitePrefsStore` decides what to do when one fails.
class StoreFile {
 public:
  using Value = std::variant<std::int32_t, std::string>;
  using Rows = std::unordered_map<std::string, Value>;
  /// The changes of a flush: a value to write, or nullopt for a deletion.
  using Changes = std::map<std::string, std::optional<Value>>;

  enum class Opened { Ok, NotAStore, Unavailable };
  /// Why an operation failed: SQLite's (extended) result code and its text.
  struct Failure {
    int code = 0;
    std::string text;
  };

  /// The table exactly as SQLite keeps its text in sqlite_schema.
  static const char* Schema();

  StoreFile() = default;
  ~StoreFile() { Close(); }
  StoreFile(const StoreFile&) = delete;
  StoreFile& operator=(const StoreFile&) = delete;

  /// Opens `path` (creating it) for reading and writing. The checks that it
  /// is a store, and the creation of the table with the `seed` rows when it
  /// has none, are one transaction, so two programs opening a new file at
  /// once cannot both create it. With `rows` set, reads every row into it
  /// (`unreadable` counts those of an unknown type or a value that does not
  /// fit it). On failure the connection is closed.
  Opened OpenWritable(const std::string& path, int busyTimeoutMs, const Rows& seed, Rows* rows, std::size_t* unreadable,
                      Failure* why);
  /// Reads the rows of `path` without changing the file.
  static Opened ReadOnly(const std::string& path, int busyTimeoutMs, Rows* rows, std::size_t* unreadable, Failure* why);
  /// Every well-formed row that can still be read from a file that is not a
  /// sound store (another layout, damaged pages), without changing it.
  static Rows Salvage(const std::string& path);

  /// Writes every change, and the innings changes, in one transaction; on
  /// failure nothing is written. A save is on the disk once this returns
  /// true (the log is synced at every commit); the log is folded into the
  /// file whenever it holds `kFoldBytes` of pages, and a save that finds the
  /// disk full is tried again once the log is cut.
  bool Write(const Changes& changes, const InningsTables::Changes& innings, Failure* why);
  /// What the write-ahead log may hold before a commit folds it back (in
  /// pages of the file's size): so that the log stays under 64 KiB.
  static constexpr int kFoldBytes = 48 * 1024;
  /// The page size of a new store. A save rewrites every page it changes
  /// whole, and the changed keys of a save lie on different pages: small
  /// pages make each save's share of the log small, so the log holds many
  /// saves before it is folded back (each fold costs two more syncs).
  static constexpr int kPageSize = 1024;
  bool Write(const Changes& changes, Failure* why) { return Write(changes, {}, why); }
  /// The innings tables of the open file; `ok()` false when they cannot be
  /// used (the preferences still can).
  InningsTables& innings() { return innings_; }
  /// Folds the write-ahead log into the file and cuts it to nothing; false
  /// when it could not (a reader holds the log, the disk refuses).
  bool Checkpoint();
  void SetBusyTimeout(int milliseconds);
  bool open() const { return db_ != nullptr; }
  void Close();

 private:
  Opened Check(Failure* why);
  Opened CreateTable(const Rows& seed, Failure* why);
  Opened Prepare(Failure* why);
  Opened Run(const char* sql, Failure* why, std::string* answer = nullptr);
  Failure Fail(const char* what) const;

  sqlite3* db_ = nullptr;
  SqliteStatement begin_, commit_, rollback_, upsert_, erase_;
  InningsTables innings_;
};

}  // namespace fc
