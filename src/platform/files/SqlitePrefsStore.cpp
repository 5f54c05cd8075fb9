/*
 * Serves preferences from a copy in memory and writes the differences to an SQLite file at each
 * Flush. Opening fills the copy and settles a mode; the setters change the copy and note the
 * change in pending_, whatever the mode. Flush opens the file again if it has to, checks that the
 * lock and the file are still the ones it took, and then writes preferences and innings together.
 * A failure leaves the changes in memory, with a text for the player and a cause for the log.
 */
#include "platform/files/SqlitePrefsStore.h"

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <iostream>
#include <system_error>
#include <utility>

#include "platform/files/DataDir.h"
#include "platform/files/FileAside.h"

namespace fc {

namespace {

using Opened = StoreFile::Opened;

// A tail for log lines, hence the leading semicolon; the three below are whole texts for the
// player.
constexpr const char* kRunsInMemory = "; the game runs without saving, nothing will be kept after it quits";
// Flush compares savesOff_ with this text to recognise the case, so it must differ from every
// other reason.
constexpr const char* kOtherCopy = "another copy of the game is using the save folder: nothing will be kept";
constexpr const char* kReadOnlyFolder = "the save folder is read-only: nothing will be kept";
constexpr const char* kUnreadable = "the save file cannot be read: nothing will be kept";

std::string Changes(std::size_t n) { return std::to_string(n) + (n == 1 ? " change" : " changes"); }

/// What stops the saves, in the player's words, from SQLite's result code.
std::string PlayerReason(int code) {
  // The low byte is the primary result code, and extended codes add detail above it: 1032
  // (SQLITE_READONLY_DBMOVED) & 0xff is 8, SQLITE_READONLY.
  switch (code & 0xff) {
    case SQLITE_FULL: return "the disk is full: nothing is kept until there is room again";
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return "the save file is held by another program: nothing is kept until it lets go";
    case SQLITE_READONLY: return "the save file is read-only: nothing will be kept";
    // Also takes SQLITE_CANTOPEN, which callers pass when the fault did not come from SQLite.
    default: return "the save file cannot be written: nothing is kept for now";
  }
}

/// Whether nothing can be made in `folder` (a read-only mount, or no write
/// permission for this user).
bool FolderReadOnly(const std::string& folder) {
  struct statvfs fs {};
  if (statvfs(folder.c_str(), &fs) == 0 && (fs.f_flag & ST_RDONLY) != 0) return true;
  // Only EACCES counts here: a read-only mount gives EROFS, which the test above covers, and other
  // errors are left for later steps to report.
  return access(folder.c_str(), W_OK) != 0 && errno == EACCES;
}

}  // namespace

SqlitePrefsStore::SqlitePrefsStore(const std::string& folder, Log* log, int busyTimeoutMs)
    : folder_(folder),
      path_((std::filesystem::path(folder) / kFileName).string()),
      log_(log),
      busyTimeoutMs_(busyTimeoutMs) {
  Open();
}

// Does not flush: changes still pending are gone with the store. Members are destroyed in reverse
// order of declaration, so file_ goes before this store lets go of lock_.
SqlitePrefsStore::~SqlitePrefsStore() = default;

void SqlitePrefsStore::Report(const std::string& line) const {
  if (log_ != nullptr) {
    log_->Write(line);
  } else {
    std::cerr << line << '\n';
  }
}

void SqlitePrefsStore::SetBusyTimeout(int milliseconds) {
  // Kept for the connections that Retry and Recreate open later; the next line deals with the
  // present one.
  busyTimeoutMs_ = milliseconds;
  file_.SetBusyTimeout(milliseconds);
}

// Ends writing but leaves values_ and pending_ alone, so the game plays on from memory. Callers
// set unavailable_ first, because later flushes log it as the cause.
void SqlitePrefsStore::StopSaving(Mode mode, const std::string& savesOff, const std::string& logLine) {
  file_.Close();
  mode_ = mode;
  savesOff_ = savesOff;
  Report(logLine);
}

// Takes the obstacles in order: the folder, its permissions, the lock, a link, then the file
// itself. The first that fails settles the outcome and returns. Passing them all, or a PutAside
// that succeeds, leaves mode_ at its initial Saving.
void SqlitePrefsStore::Open() {
  std::string why;
  if (!DataDir::Create(folder_, &why)) {
    unavailable_ = "the folder " + folder_ + " cannot be created: " + why;
    StopSaving(Mode::Retrying, "the save folder cannot be made: nothing will be kept",
               "prefs: cannot create the data folder " + folder_ + " (" + why + ")" + kRunsInMemory);
    return;
  }
  if (FolderReadOnly(folder_)) {
    ReadOnlyFallback(kReadOnlyFolder, "the folder " + folder_ + " is read-only");
    return;
  }
  FolderLock::Refused refused = FolderLock::Refused::None;
  lock_ = FolderLock::Acquire(folder_, &why, &refused);
  if (!lock_ && refused == FolderLock::Refused::OtherOwner) {
    // Show the other copy's records, but never write: its in-memory values
    // are newer than anything this copy could save.
    StoreFile::Failure ignored;
    std::size_t unreadable = 0;
    StoreFile::ReadOnly(path_, busyTimeoutMs_, &values_, &unreadable, &ignored);
    unavailable_ = why;
    // StopSaving logs the reason right below, so the first Flush need not repeat it.
    toldOtherCopy_ = true;
    StopSaving(Mode::Off, kOtherCopy,
               "prefs: another copy of the game is using the save folder " + folder_ +
                   "; this copy shows the saved records and saves nothing");
    return;
  }
  // Refused, but not by another owner: the lock may be had later, so Retry asks for it again.
  if (!lock_) {
    ReadOnlyFallback(PlayerReason(SQLITE_CANTOPEN), why);
    return;
  }
  // lstat looks at the link itself; stat would follow it and never report S_ISLNK.
  if (struct stat st{}; lstat(path_.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    // The folder lock guards this folder, not where the link leads: two
    // copies would write one file.
    StoreFile::Failure ignored;
    std::size_t unreadable = 0;
    StoreFile::ReadOnly(path_, busyTimeoutMs_, &values_, &unreadable, &ignored);
    unavailable_ = path_ + " is a link to another file";
    StopSaving(Mode::Off, "the save file is a link to another file: nothing will be kept",
               "prefs: the store " + path_ +
                   " is a link to another file, which this folder's lock cannot guard; "
                   "its records are read and this copy saves nothing");
    return;
  }
  std::size_t unreadable = 0;
  StoreFile::Failure failure;
  // The empty braces are the rows to start a fresh file with; PutAside and Recreate pass real ones
  // there.
  const Opened opened = file_.OpenWritable(path_, busyTimeoutMs_, {}, &values_, &unreadable, &failure);
  if (opened == Opened::NotAStore) {
    PutAside(failure.text);
    return;
  }
  // The access test keeps a file that merely lacks write permission from being moved aside; that
  // one goes to ReadOnlyFallback below.
  if (opened != Opened::Ok && (failure.code & 0xff) == SQLITE_READONLY && access(path_.c_str(), W_OK) == 0) {
    // A file the system lets us write that SQLite will not: its header
    // names a format newer than this SQLite writes.
    PutAside("its format cannot be written here: " + failure.text);
    return;
  }
  if (opened != Opened::Ok) {
    ReadOnlyFallback(PlayerReason(failure.code), failure.text);
    return;
  }
  // book_ works through the innings tables of file_, so it loads only once the file is open.
  book_.Load();
  RememberFile();
  if (unreadable > 0)
    Report("prefs: " + std::to_string(unreadable) + " rows of " + path_ +
           " have an unknown type or a value that does not fit it; they read as missing and are left as "
           "they are");
}

// Called when the file cannot be opened for writing, to read it at least. A file that is readable
// or absent leads to Retrying, one that is no store is put aside if the folder is locked by this
// copy, and the rest turns saving off for the run.
void SqlitePrefsStore::ReadOnlyFallback(const std::string& savesOff, const std::string& cause) {
  file_.Close();
  unavailable_ = path_ + " cannot be written: " + cause;
  std::error_code ec;
  StoreFile::Failure failure;
  std::size_t unreadable = 0;
  // symlink_status does not follow links, so a link whose target is missing still counts as a file
  // that is there.
  const bool exists = std::filesystem::exists(std::filesystem::symlink_status(path_, ec));
  // An absent file counts as read: there are no records to lose, so a later Retry may create it.
  const Opened read = exists ? StoreFile::ReadOnly(path_, busyTimeoutMs_, &values_, &unreadable, &failure) : Opened::Ok;
  if (read == Opened::Ok) {
    StopSaving(Mode::Retrying, savesOff,
               "prefs: cannot open the store " + path_ + " for writing (" + cause + ")" +
                   (exists ? "; its records are read" : "") +
                   "; the game runs without saving for now, keeps the changes in memory and tries again at "
                   "each save");
    return;
  }
  if (read == Opened::NotAStore && lock_) {
    PutAside(failure.text);  // not a store, in a folder we own and can write
    return;
  }
  // A file that is there but cannot be read must not be written over with
  // figures that started from nothing.
  values_.clear();
  const bool held = (failure.code & 0xff) == SQLITE_BUSY || (failure.code & 0xff) == SQLITE_LOCKED;
  // Off rather than Retrying, even for a file that is only held for the moment: Flush never calls
  // Retry in this mode, so the emptied copy cannot reach the file.
  StopSaving(
      Mode::Off, held ? "the save file is held by another program: nothing will be kept" : kUnreadable,
      "prefs: cannot open the store " + path_ + " (" + cause + "; reading: " + failure.text + ")" + kRunsInMemory);
}

// Moves the file first, then salvages from its new name, then makes a fresh store: the path must
// be free before a new file can take it.
void SqlitePrefsStore::PutAside(const std::string& why) {
  file_.Close();
  // Rows left from an earlier read must not mix with the salvaged ones.
  values_.clear();
  std::string aside, moveError;
  if (!FileAside::Move(path_, &aside, &moveError)) {
    unavailable_ = path_ + " is damaged and cannot be moved aside: " + moveError;
    // Without the move, a fresh store would have to take the place of the damaged file, so this
    // run gives up writing.
    StopSaving(Mode::Off, "the save file is damaged: nothing will be kept",
               "prefs: " + path_ + " is not a valid store (" + why + ") and cannot be moved aside (" + moveError + ")" +
                   kRunsInMemory);
    return;
  }
  const StoreFile::Rows kept = StoreFile::Salvage(aside);
  const std::string keptText = kept.empty() ? "started with an empty store"
                                            : "carried the " + std::to_string(kept.size()) +
                                                  " rows that could still be read into a fresh store";
  StoreFile::Failure failure;
  if (file_.OpenWritable(path_, busyTimeoutMs_, kept, &values_, nullptr, &failure) != Opened::Ok) {
    // The rows read from the old file wait in memory for a later flush.
    values_ = kept;
    // Filed as unknown, a salvaged 5 changed to 7 and back to 5 stays pending; with 5 noted as the
    // file's value, Note would drop it and it would never be written.
    for (const auto& [key, value] : kept) pending_.NoteUnfiled(key, value);  // no file holds them yet
    unavailable_ = path_ + " cannot be written: " + failure.text;
    StopSaving(Mode::Retrying, PlayerReason(failure.code),
               "prefs: " + path_ + " is not a valid store (" + why + "); moved it to " + aside +
                   ", but the fresh store cannot be made (" + failure.text + "); " + std::to_string(kept.size()) +
                   " rows are kept in memory and each save tries again");
    return;
  }
  // Without the new identity, the next Flush would take this fresh file for a foreign one and put
  // it aside.
  RememberFile();
  Report("prefs: " + path_ + " is not a valid store (" + why + "); moved it to " + aside + " and " + keptText);
}

// Repeats the folder, permission and lock steps of Open, then opens the file. Each failure renews
// unavailable_, so the line Flush logs names the latest cause. It writes no pending changes
// itself: on success Flush goes on and does so in the same call.
bool SqlitePrefsStore::Retry() {
  std::string why;
  if (!DataDir::Create(folder_, &why)) {
    unavailable_ = "the folder " + folder_ + " cannot be created: " + why;
    return false;
  }
  if (FolderReadOnly(folder_)) {
    unavailable_ = "the folder " + folder_ + " is read-only";
    return false;
  }
  // A lock kept from an earlier attempt, say when only the file failed to open, is used again.
  if (!lock_) {
    FolderLock::Refused refused = FolderLock::Refused::None;
    lock_ = FolderLock::Acquire(folder_, &why, &refused);
    if (refused == FolderLock::Refused::OtherOwner) {
      // Another copy started meanwhile: its records are newer than ours.
      unavailable_ = why;
      mode_ = Mode::Off;
      savesOff_ = kOtherCopy;
      return false;
    }
    if (!lock_) {
      unavailable_ = why;
      return false;
    }
  }
  StoreFile::Failure failure;
  // No map is passed for the rows: the copy in memory holds changes the file lacks, and loading
  // would put older values over them.
  if (file_.OpenWritable(path_, busyTimeoutMs_, {}, nullptr, nullptr, &failure) != Opened::Ok) {
    unavailable_ = path_ + " cannot be written: " + failure.text;
    savesOff_ = PlayerReason(failure.code);
    return false;
  }
  mode_ = Mode::Saving;
  // Has to come before Flush reaches FileReplaced, which would otherwise compare the path with an
  // earlier file, or with the initial zeros, and call for Recreate.
  RememberFile();
  Report("prefs: the store " + path_ + " can be written again");
  return true;
}

InningsTables::Changes SqlitePrefsStore::InningsChanges() {
  if (file_.innings().ok()) return book_.changes();
  // The preferences are saved without them; the innings stay listed for
  // this run.
  if (book_.pending() && !toldNoInnings_)
    Report("prefs: the innings tables of " + path_ + " cannot be used; innings are kept for this run only");
  // Set after the test above, so the line is logged once, at the first flush that has innings
  // waiting.
  toldNoInnings_ = toldNoInnings_ || book_.pending();
  // An empty set keeps Flush from calling Written, so the innings are not marked as saved.
  return {};
}

void SqlitePrefsStore::RememberFile() {
  struct stat st {};
  if (stat(path_.c_str(), &st) != 0) return;
  // Both numbers are needed, since an inode number is unique only within its device.
  fileDevice_ = st.st_dev;
  fileInode_ = st.st_ino;
}

bool SqlitePrefsStore::KeepLock() {
  if (!lock_ || lock_->StillHeld()) return true;
  // The old lock no longer stands for the file that bears the name. Emptying lock_ also lets Retry
  // ask again if the steps below fail.
  lock_.reset();
  std::string why;
  FolderLock::Refused refused = FolderLock::Refused::None;
  // The whole folder may be gone, so it is made again before its lock is asked for.
  if (DataDir::Create(folder_, &why)) lock_ = FolderLock::Acquire(folder_, &why, &refused);
  if (lock_) {
    // With the whole folder gone, the store's own line says it all.
    if (!FileReplaced())
      Report("prefs: the lock file of " + folder_ + " was deleted or replaced while the game ran; locked it again");
    return true;
  }
  unavailable_ = why;
  toldOtherCopy_ = true;
  // If the folder could not be made, refused is still None, which leads to Retrying.
  const bool other = refused == FolderLock::Refused::OtherOwner;
  StopSaving(other ? Mode::Off : Mode::Retrying, other ? kOtherCopy : PlayerReason(SQLITE_CANTOPEN),
             "prefs: the lock file of " + folder_ + " was deleted or replaced while the game ran, and " +
                 (other ? "another copy of the game holds the new one; this copy saves nothing more"
                        : "cannot be locked again (" + why + "); the changes stay in memory"));
  return false;
}

// An open connection keeps its file even when the name is gone or taken, so the path is looked up
// afresh and compared. Only ENOENT counts as gone; another stat error answers false, so that a
// passing fault does not set off Recreate.
bool SqlitePrefsStore::FileReplaced() const {
  struct stat st {};
  if (stat(path_.c_str(), &st) != 0) return errno == ENOENT;
  return st.st_dev != fileDevice_ || st.st_ino != fileInode_;
}

// Builds the new file from all of values_, not from the pending changes alone, because the
// unchanged records were in the lost file too. Deleted keys need no step of their own: they are
// already missing from the copy.
bool SqlitePrefsStore::Recreate() {
  std::error_code ec;
  const bool taken = std::filesystem::exists(std::filesystem::symlink_status(path_, ec));
  // Closing the last connection folds its log into the deleted file and
  // removes the log, which must never be replayed into the fresh one.
  file_.Close();
  std::string what = "was deleted while the game ran";
  if (taken) {
    std::string aside, error;
    if (!FileAside::Move(path_, &aside, &error)) {
      unavailable_ = path_ + " was replaced by another file that cannot be moved aside: " + error;
      StopSaving(Mode::Retrying, PlayerReason(SQLITE_CANTOPEN),
                 "prefs: " + unavailable_ + "; the records stay in memory and each save tries again");
      return false;
    }
    what = "was replaced by another file while the game ran (moved it to " + aside + ")";
  } else {
    // A rollback journal left beside the missing file would be played back into a new one of the
    // same name, just as a log would. With ec, a failed removal does not throw.
    for (const char* companion : {"-wal", "-shm", "-journal"}) std::filesystem::remove(path_ + companion, ec);
  }
  std::string why;
  StoreFile::Failure failure;
  if (!DataDir::Create(folder_, &why) ||
      file_.OpenWritable(path_, busyTimeoutMs_, values_, nullptr, nullptr, &failure) != Opened::Ok) {
    // why is empty when the folder was fine, and the cause is then the one the open gave.
    if (why.empty()) why = failure.text;
    unavailable_ = path_ + " " + what + " and a fresh one cannot be made: " + why;
    StopSaving(Mode::Retrying, PlayerReason(failure.code == 0 ? SQLITE_CANTOPEN : failure.code),
               "prefs: the store " + unavailable_ + "; the records stay in memory and each save tries again");
    return false;
  }
  RememberFile();
  pending_.Clear();  // the fresh file holds every record, pending ones included
  // Nothing clears this note, so it stands for the rest of the run.
  savesNote_ = "the save file " + std::string(taken ? "was replaced" : "was deleted") +
               " while the game ran: a new one was written from the records in play";
  Report("prefs: the store " + path_ + " " + what + "; wrote the " + std::to_string(values_.size()) +
         " records held in memory to a fresh one");
  return true;
}

std::int32_t SqlitePrefsStore::GetInt(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return 0;
  const auto* v = std::get_if<std::int32_t>(&it->second);
  // The stored value stays as it is, and HasKey still answers true for such a key.
  if (v == nullptr) WrongType(key, "a text where a number is read: it counts as 0");
  return v != nullptr ? *v : 0;
}

std::string SqlitePrefsStore::GetString(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return "";
  const auto* v = std::get_if<std::string>(&it->second);
  if (v == nullptr) WrongType(key, "a number where a text is read: it reads as empty");
  return v != nullptr ? *v : std::string();
}

void SqlitePrefsStore::WrongType(const std::string& key, const char* what) const {
  // Once a key: a value read every frame must not fill the log.
  if (wrongType_.insert(key).second) Report("prefs: \"" + key + "\" holds " + what);
}

bool SqlitePrefsStore::HasKey(const std::string& key) const { return values_.count(key) > 0; }

void SqlitePrefsStore::SetInt(const std::string& key, std::int32_t value) { Set(key, value); }

void SqlitePrefsStore::SetString(const std::string& key, const std::string& value) { Set(key, value); }

void SqlitePrefsStore::Set(const std::string& key, StoreFile::Value value) {
  // The memory copy is the file plus the pending changes, so an equal value
  // is already in the file or already pending: nothing to add.
  auto [it, added] = values_.try_emplace(key, value);
  std::optional<StoreFile::Value> before;
  if (!added) {
    // Variants are equal only if their types match too, so the text "0" over the number 0 is a
    // change.
    if (it->second == value) return;
    before = std::move(it->second);
    it->second = value;
  }
  // For a new key `before` is nullopt. With 3 in the file, setting 5 notes 3 to 5, and setting 3
  // again lets Note drop the change.
  pending_.Note(key, std::move(before), std::move(value));
}

void SqlitePrefsStore::DeleteKey(const std::string& key) {
  auto it = values_.find(key);
  // A key absent from the copy notes nothing, so a row that read as missing stays in the file.
  if (it == values_.end()) return;
  std::optional<StoreFile::Value> before = std::move(it->second);
  values_.erase(it);
  pending_.Note(key, std::move(before), std::nullopt);
}

// Goes from the mode to the lock, then the file's identity, then the write; each step relies on
// the one before. A false result leaves the changes in pending_ for a later call.
bool SqlitePrefsStore::Flush() {
  if (mode_ == Mode::Off || (mode_ == Mode::Retrying && !Retry())) {
    // A second copy said once why it does not save; the player sees it on
    // screen, and a line at every save would bury the log.
    if (savesOff_ != kOtherCopy || !toldOtherCopy_)
      Report("prefs: nothing was saved (" + Changes(pending_.size()) + " kept in memory only): " + unavailable_);
    // Reset when the cause is a different one, so that a later refusal by another copy is told
    // again.
    toldOtherCopy_ = savesOff_ == kOtherCopy;
    return false;
  }
  // The lock comes before the file check, because Recreate may move and write files and needs the
  // folder to be this copy's own.
  if (!KeepLock()) return false;
  if (FileReplaced()) {
    if (!Recreate()) return false;
    // The fresh file holds the records; the innings in play goes into it too.
    book_.Rewrite();
  }
  // Asked for only after a possible Recreate, so that what Rewrite lists goes into this write.
  const InningsTables::Changes innings = InningsChanges();
  if (pending_.empty() && innings.empty()) return true;
  StoreFile::Failure failure;
  if (file_.Write(pending_.changes(), innings, &failure)) {
    pending_.Clear();
    // Skipped when no innings were passed, as with unusable tables, since those have not reached
    // the file.
    if (!innings.empty()) book_.Written();
    savesOff_.clear();
    return true;
  }
  book_.NotWritten();
  // mode_ and pending_ stay as they are, so the next Flush sends these changes again along with
  // newer ones.
  savesOff_ = PlayerReason(failure.code);
  Report("prefs: saving " + Changes(pending_.size()) + " to " + path_ + " failed (" + failure.text +
         "); they are kept for the next flush");
  return false;
}

}  // namespace fc
