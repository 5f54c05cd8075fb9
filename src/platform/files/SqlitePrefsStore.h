#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include <sys/types.h>

#include "engine/PrefsStore.h"
#include "engine/Services.h"
#include "platform/files/FileInningsBook.h"
#include "platform/files/FolderLock.h"
#include "platform/files/PendingChanges.h"
#include "platform/files/StoreFile.h"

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
/// One running copy of the game owns a save folder (`FolderLock`). Faults
/// never stop the game; each is told in one log line, and `savesOff()` says
/// in the player's words while changes are not being saved:
/// - another copy owns the folder: the store is read, and nothing this copy
///   changes is ever written (it would overwrite the other copy's records);
/// - a file that is not a store (not SQLite, another layout, damaged) is
///   renamed to `prefs.sqlite3.corrupt-YYYYMMDD-HHMMSS` (with a number added
///   when that name is taken), and every row that can still be read from it
///   is carried into the fresh store;
/// - a file held by another program is waited for (the busy time-out);
/// - a folder or file that cannot be written (read-only, disk full, still
///   locked): the store is read if it can be, the changes are kept in memory
///   and every `Flush` tries to write them again;
/// - a file that exists but cannot even be read: nothing is written over it;
/// - a store file that is a link (to another folder's store, which that
///   folder's copy owns): its records are read and nothing is written;
/// - a lock file deleted or replaced while the game runs: the folder is
///   locked again, and when another copy got there first this one stops
///   saving;
/// - a file deleted or replaced while the game runs (noticed at each flush
///   by its device and inode): the records held in memory are written to a
///   fresh file, and what took the name is put aside.
///
/// Rows whose type is unknown, or whose value does not match its type, read
/// as missing and are left in the file as they are (until the game writes
/// that key). Only the game thread may use the store.
class SqlitePrefsStore : public PrefsStore {
 public:
  static constexpr const char* kFileName = "prefs.sqlite3";
  static constexpr int kDefaultBusyTimeoutMs = 5000;

  /// Opens (creating it and `folder` when missing) the store of `folder`,
  /// waiting up to `busyTimeoutMs` for another program that holds the file.
  /// `log` receives the fault lines; it must outlive the store.
  SqlitePrefsStore(const std::string& folder, Log* log, int busyTimeoutMs = kDefaultBusyTimeoutMs);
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
  std::string savesOff() const override { return savesOff_; }
  /// The innings and the checkpoint, in the same file and flushed with the
  /// preferences.
  InningsBook& innings() override { return book_; }
  std::string savesNote() const override { return savesNote_; }

  /// The store file's path.
  const std::string& path() const { return path_; }
  /// True while the store file is open for writing.
  bool persistent() const { return file_.open(); }
  /// How many keys have changes that the next flush writes.
  std::size_t pendingCount() const { return pending_.size(); }
  /// How long a flush waits for another program that holds the file before
  /// it fails and keeps its changes.
  void SetBusyTimeout(int milliseconds);

 private:
  /// Saving: the file is open. Retrying: changes are kept and each flush
  /// tries to open the file again. Off: this run never writes.
  enum class Mode { Saving, Retrying, Off };

  void Open();
  bool OpenForWriting(bool loadRows, StoreFile::Failure* why);
  void PutAside(const std::string& why);
  void ReadOnlyFallback(const std::string& savesOff, const std::string& cause);
  void StopSaving(Mode mode, const std::string& savesOff, const std::string& logLine);
  bool Retry();
  /// The innings changes the next write can take.
  InningsTables::Changes InningsChanges();
  /// Notes which file the connection holds, to notice later that another
  /// (or none) has taken its name.
  void RememberFile();
  bool FileReplaced() const;
  /// Locks the folder again when its lock file is no longer the one held;
  /// false (saves off) when another copy holds the new one.
  bool KeepLock();
  /// Writes the records held in memory into a fresh file at the store's
  /// path, putting aside whatever took the name; false when it cannot.
  bool Recreate();
  void Set(const std::string& key, StoreFile::Value value);
  void Report(const std::string& line) const;
  /// Says, once a key, that a value was read as the other type.
  void WrongType(const std::string& key, const char* what) const;

  std::string folder_;
  std::string path_;
  Log* log_;
  int busyTimeoutMs_;
  Mode mode_ = Mode::Saving;
  std::string savesOff_;   ///< for the player; "" while saving
  std::string savesNote_;  ///< for the player: what happened to the saves that they should know
  dev_t fileDevice_ = 0;   ///< the file the connection holds
  ino_t fileInode_ = 0;
  std::string unavailable_;  ///< for the log: why the store is not saving
  bool toldOtherCopy_ = false;
  std::shared_ptr<FolderLock> lock_;
  StoreFile file_;
  FileInningsBook book_{&file_.innings()};
  bool toldNoInnings_ = false;  ///< said once that the file's innings tables cannot be used
  StoreFile::Rows values_;
  /// The changes since the last good flush.
  PendingChanges pending_;
  mutable std::set<std::string> wrongType_;  ///< keys already said to be read as the other type
};

}  // namespace fc
