#include "platform/files/SqlitePrefsStore.h"

#include <cstring>
#include <filesystem>
#include <iostream>
#include <limits>
#include <utility>

#include "platform/files/DataDir.h"
#include "platform/files/FileAside.h"

namespace fc {

namespace {

// The table exactly as SQLite keeps its text in sqlite_schema; a file whose
// prefs table reads otherwise is not ours.
constexpr const char* kSchema =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL CHECK (type IN "
    "('int','text')), value NOT NULL) WITHOUT ROWID";

constexpr const char* kIntType = "int";
constexpr const char* kTextType = "text";
constexpr int kDefaultBusyTimeoutMs = 1000;

/// Whether an SQLite error says the file's content is bad (rather than the
/// file being out of reach: locked, unreadable, no memory).
bool ContentIsBad(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string Changes(std::size_t n) {
  return std::to_string(n) + (n == 1 ? " change" : " changes");
}

}  // namespace

SqlitePrefsStore::SqlitePrefsStore(const std::string& folder, Log* log)
    : folder_(folder),
      path_((std::filesystem::path(folder) / kFileName).string()),
      log_(log),
      busyTimeoutMs_(kDefaultBusyTimeoutMs) {
  Open();
}

SqlitePrefsStore::~SqlitePrefsStore() { Close(); }

void SqlitePrefsStore::Report(const std::string& line) const {
  if (log_ != nullptr) {
    log_->Write(line);
  } else {
    std::cerr << line << '\n';
  }
}

std::string SqlitePrefsStore::Error(const char* what) const {
  return std::string(what) + ": " + sqlite3_errmsg(db_);
}

void SqlitePrefsStore::Close() {
  begin_ = {};
  commit_ = {};
  rollback_ = {};
  upsert_ = {};
  erase_ = {};
  if (db_ != nullptr) sqlite3_close(db_);
  db_ = nullptr;
}

void SqlitePrefsStore::SetBusyTimeout(int milliseconds) {
  busyTimeoutMs_ = milliseconds;
  if (db_ != nullptr) sqlite3_busy_timeout(db_, milliseconds);
}

void SqlitePrefsStore::Open() {
  const std::string runsInMemory =
      "; the game runs without saving, nothing will be kept after it quits";
  std::string why;
  if (!DataDir::Create(folder_, &why)) {
    unavailable_ = "the folder " + folder_ + " cannot be created: " + why;
    Report("prefs: cannot create the data folder " + folder_ + " (" + why + ")" + runsInMemory);
    return;
  }
  Opened opened = TryOpen(&why);
  if (opened == Opened::NotAStore) {
    Close();
    values_.clear();
    std::string aside, moveError;
    if (!FileAside::Move(path_, &aside, &moveError)) {
      unavailable_ = path_ + " is damaged and cannot be moved aside: " + moveError;
      Report("prefs: " + path_ + " is not a valid store (" + why + ") and cannot be moved aside (" +
             moveError + ")" + runsInMemory);
      return;
    }
    Report("prefs: " + path_ + " is not a valid store (" + why + "); moved it to " + aside +
           " and started with an empty store");
    opened = TryOpen(&why);
  }
  if (opened != Opened::Ok) {
    Close();
    values_.clear();
    unavailable_ = path_ + " cannot be opened: " + why;
    Report("prefs: cannot open the store " + path_ + " (" + why + ")" + runsInMemory);
    return;
  }
  if (sqlite3_db_readonly(db_, "main") == 1)
    Report("prefs: the store " + path_ + " is read-only; changes cannot be saved");
}

SqlitePrefsStore::Opened SqlitePrefsStore::TryOpen(std::string* reason) {
  const int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    *reason = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    if (const int err = db_ != nullptr ? sqlite3_system_errno(db_) : 0; err != 0)
      *reason += std::string(": ") + std::strerror(err);
    return Opened::Unavailable;
  }
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, busyTimeoutMs_);

  // Runs one statement of fixed text to its end; the first row's first
  // column goes to `answer`.
  auto run = [this, reason](const char* sql, std::string* answer = nullptr) {
    SqliteStatement s(db_, sql);
    int step = s.ok() ? s.Step() : sqlite3_errcode(db_);
    if (step == SQLITE_ROW && answer != nullptr) *answer = s.ColumnText(0);
    while (step == SQLITE_ROW) step = s.Step();
    if (step == SQLITE_DONE) return Opened::Ok;
    *reason = sqlite3_errmsg(db_);
    return ContentIsBad(sqlite3_extended_errcode(db_)) ? Opened::NotAStore : Opened::Unavailable;
  };

  // Look before touching anything: a file that is not ours must be put
  // aside exactly as it was found. A row that breaks the type rule is not
  // damage (it reads as missing), so the check leaves the rule out.
  std::string verdict;
  run("PRAGMA ignore_check_constraints = ON");
  const Opened checked = run("PRAGMA quick_check", &verdict);
  run("PRAGMA ignore_check_constraints = OFF");
  if (checked != Opened::Ok) return checked;
  if (verdict != "ok") {
    *reason = "damaged: " + verdict;
    return Opened::NotAStore;
  }
  std::string ourTable, anyTable;
  if (Opened o = run("SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'", &ourTable);
      o != Opened::Ok)
    return o;
  if (Opened o = run("SELECT name FROM sqlite_schema LIMIT 1", &anyTable); o != Opened::Ok) return o;
  if (ourTable.empty() && !anyTable.empty()) {
    *reason = "it has no prefs table";
    return Opened::NotAStore;
  }
  if (!ourTable.empty() && ourTable != kSchema) {
    *reason = "its prefs table has another layout";
    return Opened::NotAStore;
  }

  // A committed flush must survive a kill and a power cut: a write-ahead
  // log synced at every commit. Where the log cannot be made (a read-only
  // place) SQLite keeps its rollback journal, which is as safe.
  run("PRAGMA journal_mode = WAL");
  if (Opened o = run("PRAGMA synchronous = FULL"); o != Opened::Ok) return o;
  if (ourTable.empty()) {
    if (Opened o = run(kSchema); o != Opened::Ok) return o;
  }

  if (Opened o = LoadRows(reason); o != Opened::Ok) return o;

  begin_ = SqliteStatement(db_, "BEGIN IMMEDIATE");
  commit_ = SqliteStatement(db_, "COMMIT");
  rollback_ = SqliteStatement(db_, "ROLLBACK");
  upsert_ = SqliteStatement(db_, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)");
  erase_ = SqliteStatement(db_, "DELETE FROM prefs WHERE key = ?1");
  if (!begin_.ok() || !commit_.ok() || !rollback_.ok() || !upsert_.ok() || !erase_.ok()) {
    *reason = sqlite3_errmsg(db_);
    return Opened::Unavailable;
  }
  return Opened::Ok;
}

SqlitePrefsStore::Opened SqlitePrefsStore::LoadRows(std::string* reason) {
  values_.clear();
  SqliteStatement rows(db_, "SELECT key, type, value FROM prefs");
  int step = rows.ok() ? rows.Step() : sqlite3_errcode(db_);
  std::size_t unreadable = 0;
  for (; step == SQLITE_ROW; step = rows.Step()) {
    const std::string type = rows.ColumnText(1);
    const int stored = rows.ColumnType(2);
    if (type == kIntType && stored == SQLITE_INTEGER) {
      const std::int64_t v = rows.ColumnInt(2);
      if (v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max()) {
        values_.emplace(rows.ColumnText(0), static_cast<std::int32_t>(v));
        continue;
      }
    } else if (type == kTextType && stored == SQLITE_TEXT) {
      values_.emplace(rows.ColumnText(0), rows.ColumnText(2));
      continue;
    }
    ++unreadable;
  }
  if (step != SQLITE_DONE) {
    values_.clear();
    *reason = sqlite3_errmsg(db_);
    return ContentIsBad(sqlite3_extended_errcode(db_)) ? Opened::NotAStore : Opened::Unavailable;
  }
  if (unreadable > 0)
    Report("prefs: " + std::to_string(unreadable) + " rows of " + path_ +
           " have an unknown type or a value that does not fit it; they read as missing and are left as "
           "they are");
  return Opened::Ok;
}

std::int32_t SqlitePrefsStore::GetInt(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return 0;
  const auto* v = std::get_if<std::int32_t>(&it->second);
  return v != nullptr ? *v : 0;
}

std::string SqlitePrefsStore::GetString(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return "";
  const auto* v = std::get_if<std::string>(&it->second);
  return v != nullptr ? *v : std::string();
}

bool SqlitePrefsStore::HasKey(const std::string& key) const { return values_.count(key) > 0; }

void SqlitePrefsStore::SetInt(const std::string& key, std::int32_t value) { Set(key, value); }

void SqlitePrefsStore::SetString(const std::string& key, const std::string& value) { Set(key, value); }

void SqlitePrefsStore::Set(const std::string& key, Value value) {
  // The memory copy is the file plus the pending changes, so an equal value
  // is already in the file or already pending: nothing to add.
  auto [it, added] = values_.try_emplace(key, value);
  if (!added) {
    if (it->second == value) return;
    it->second = value;
  }
  pending_.insert_or_assign(key, std::move(value));
}

void SqlitePrefsStore::DeleteKey(const std::string& key) {
  if (values_.erase(key) > 0) pending_.insert_or_assign(key, std::nullopt);
}

bool SqlitePrefsStore::Flush() {
  if (db_ == nullptr) {
    Report("prefs: nothing was saved (" + Changes(pending_.size()) + " kept in memory only): " +
           unavailable_);
    return false;
  }
  if (pending_.empty()) return true;
  std::string why;
  if (WritePending(&why)) {
    pending_.clear();
    return true;
  }
  if (sqlite3_get_autocommit(db_) == 0) {
    rollback_.Step();
    rollback_.Reset();
  }
  Report("prefs: saving " + Changes(pending_.size()) + " to " + path_ + " failed (" + why +
         "); they are kept for the next flush");
  return false;
}

bool SqlitePrefsStore::WritePending(std::string* reason) {
  // Steps a statement whose parameters are bound, then makes it ready again.
  auto run = [this, reason](SqliteStatement& s, const char* what) {
    const bool done = s.Step() == SQLITE_DONE;
    if (!done) *reason = Error(what);
    s.Reset();
    return done;
  };
  auto bound = [reason](int rc, SqliteStatement& s, const char* what) {
    if (rc == SQLITE_OK) return true;
    *reason = std::string(what) + ": " + sqlite3_errstr(rc);
    s.Reset();
    return false;
  };

  if (!run(begin_, "cannot start the transaction")) return false;
  for (const auto& [key, change] : pending_) {
    if (!change) {
      if (!bound(erase_.BindText(1, key), erase_, "cannot bind a key") ||
          !run(erase_, "cannot delete a key"))
        return false;
      continue;
    }
    const auto* number = std::get_if<std::int32_t>(&*change);
    int rc = upsert_.BindText(1, key);
    if (rc == SQLITE_OK) rc = upsert_.BindText(2, number != nullptr ? kIntType : kTextType);
    if (rc == SQLITE_OK)
      rc = number != nullptr ? upsert_.BindInt(3, *number) : upsert_.BindText(3, std::get<std::string>(*change));
    if (!bound(rc, upsert_, "cannot bind a value") || !run(upsert_, "cannot write a key")) return false;
  }
  return run(commit_, "cannot commit");
}

}  // namespace fc
