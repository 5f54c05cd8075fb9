#include "platform/files/StoreFile.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <limits>

namespace fc {

namespace {

constexpr const char* kSchema =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL CHECK (type IN "
    "('int','text')), value NOT NULL) WITHOUT ROWID";
constexpr const char* kIntType = "int";
constexpr const char* kTextType = "text";

/// Whether an SQLite error says the file's content is bad (rather than the
/// file being out of reach: locked, unreadable, no memory). Our statements
/// are fixed text that runs on any sound store, so a plain SQLITE_ERROR
/// comes from the file too: a header of a format from elsewhere
/// ("unsupported file format"), a schema naming what this SQLite lacks.
/// Nothing the game writes comes near SQLite's size limit, so "string or
/// blob too big" is a damaged record or schema claiming a huge size.
bool ContentIsBad(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR || primary == SQLITE_FORMAT ||
         primary == SQLITE_TOOBIG;
}

StoreFile::Failure Why(sqlite3* db, int rc) {
  StoreFile::Failure f{rc, db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc)};
  if (const int err = db != nullptr ? sqlite3_system_errno(db) : 0; err != 0)
    f.text += std::string(": ") + std::strerror(err);
  return f;
}

/// Reads one row of a `SELECT key, type, value` into `rows`; false when
/// its type is unknown or its value does not fit the type.
bool TakeRow(const SqliteStatement& s, StoreFile::Rows* rows) {
  const std::string type = s.ColumnText(1);
  const int stored = s.ColumnType(2);
  if (s.ColumnType(0) != SQLITE_TEXT) return false;
  if (type == kIntType && stored == SQLITE_INTEGER) {
    const std::int64_t v = s.ColumnInt(2);
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) return false;
    rows->emplace(s.ColumnText(0), static_cast<std::int32_t>(v));
    return true;
  }
  if (type == kTextType && stored == SQLITE_TEXT) {
    rows->emplace(s.ColumnText(0), s.ColumnText(2));
    return true;
  }
  return false;
}

/// Every row of the prefs table, in `order`; stops at the first error,
/// keeping what it read. Returns the final step's code.
int ReadRows(sqlite3* db, const char* order, StoreFile::Rows* rows, std::size_t* unreadable) {
  const std::string sql = std::string("SELECT key, type, value FROM prefs ORDER BY key ") + order;
  SqliteStatement s(db, sql.c_str());
  int step = s.ok() ? s.Step() : sqlite3_errcode(db);
  for (; step == SQLITE_ROW; step = s.Step())
    if (!TakeRow(s, rows) && unreadable != nullptr) ++*unreadable;
  return step;
}

/// "file:" URI of a path opened as a file that cannot change: for reading a
/// write-ahead-log store in a folder where its shared-memory file cannot be
/// made.
std::string ImmutableUri(const std::string& path) {
  std::string uri = "file:";
  for (unsigned char c : path) {
    if (c == '%' || c == '?' || c == '#' || c < 0x20 || c >= 0x7f) {
      static const char* hex = "0123456789ABCDEF";
      uri += '%';
      uri += hex[c >> 4];
      uri += hex[c & 15];
    } else {
      uri += static_cast<char>(c);
    }
  }
  return uri + "?immutable=1";
}

/// A connection for reading only; null with `why` set when none opens.
sqlite3* OpenForReading(const std::string& path, bool immutable, int busyTimeoutMs, StoreFile::Failure* why) {
  sqlite3* db = nullptr;
  const std::string name = immutable ? ImmutableUri(path) : path;
  const int flags = SQLITE_OPEN_READONLY | (immutable ? SQLITE_OPEN_URI : 0);
  const int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
  if (rc != SQLITE_OK) {
    *why = Why(db, rc);
    sqlite3_close(db);
    return nullptr;
  }
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, busyTimeoutMs);
  return db;
}

/// Checks, in the open transaction of `db`, that the file is a sound store;
/// `hasTable` tells whether the prefs table is there (a file with no table
/// at all is a new store).
StoreFile::Opened Classify(sqlite3* db, bool* hasTable, StoreFile::Failure* why) {
  auto answer = [db, why](const char* sql, std::string* out) {
    SqliteStatement s(db, sql);
    int step = s.ok() ? s.Step() : sqlite3_errcode(db);
    if (step == SQLITE_ROW) *out = s.ColumnText(0);
    while (step == SQLITE_ROW) step = s.Step();
    if (step == SQLITE_DONE) return StoreFile::Opened::Ok;
    *why = Why(db, sqlite3_extended_errcode(db));
    return ContentIsBad(why->code) ? StoreFile::Opened::NotAStore : StoreFile::Opened::Unavailable;
  };
  // The full check: the quick one passes a tree whose rows are out of key
  // order, where writes then go astray. A store is small, so it is cheap.
  // A row that breaks the type rule is not damage (it reads as missing),
  // so the check leaves the rule out.
  std::string verdict, ignored, ourTable, anyTable;
  answer("PRAGMA ignore_check_constraints = ON", &ignored);
  const StoreFile::Opened checked = answer("PRAGMA integrity_check", &verdict);
  answer("PRAGMA ignore_check_constraints = OFF", &ignored);
  if (checked != StoreFile::Opened::Ok) return checked;
  if (verdict != "ok") {
    *why = {SQLITE_CORRUPT, "damaged: " + verdict};
    return StoreFile::Opened::NotAStore;
  }
  if (auto o = answer("SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'", &ourTable);
      o != StoreFile::Opened::Ok)
    return o;
  if (auto o = answer("SELECT name FROM sqlite_schema LIMIT 1", &anyTable); o != StoreFile::Opened::Ok) return o;
  *hasTable = !ourTable.empty();
  if (ourTable.empty() && !anyTable.empty()) {
    *why = {SQLITE_NOTADB, "it has no prefs table"};
    return StoreFile::Opened::NotAStore;
  }
  if (!ourTable.empty() && ourTable != kSchema) {
    *why = {SQLITE_NOTADB, "its prefs table has another layout"};
    return StoreFile::Opened::NotAStore;
  }
  return StoreFile::Opened::Ok;
}

}  // namespace

const char* StoreFile::Schema() { return kSchema; }

StoreFile::Failure StoreFile::Fail(const char* what) const {
  Failure f = Why(db_, sqlite3_extended_errcode(db_));
  f.text = std::string(what) + ": " + f.text;
  return f;
}

void StoreFile::Close() {
  innings_.Close();
  begin_ = {};
  commit_ = {};
  rollback_ = {};
  upsert_ = {};
  erase_ = {};
  if (db_ != nullptr) sqlite3_close(db_);
  db_ = nullptr;
}

void StoreFile::SetBusyTimeout(int milliseconds) {
  if (db_ != nullptr) sqlite3_busy_timeout(db_, milliseconds);
}

StoreFile::Opened StoreFile::Run(const char* sql, Failure* why, std::string* answer) {
  SqliteStatement s(db_, sql);
  int step = s.ok() ? s.Step() : sqlite3_errcode(db_);
  if (step == SQLITE_ROW && answer != nullptr) *answer = s.ColumnText(0);
  while (step == SQLITE_ROW) step = s.Step();
  if (step == SQLITE_DONE) return Opened::Ok;
  *why = Why(db_, sqlite3_extended_errcode(db_));
  return ContentIsBad(why->code) ? Opened::NotAStore : Opened::Unavailable;
}

StoreFile::Opened StoreFile::OpenWritable(const std::string& path, int busyTimeoutMs, const Rows& seed, Rows* rows,
                                          std::size_t* unreadable, Failure* why) {
  Close();
  const int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    *why = Why(db_, rc);
    Close();
    return Opened::Unavailable;
  }
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, busyTimeoutMs);
  // Only a file with nothing in it yet takes it (it writes nothing).
  Failure unused;
  Run(("PRAGMA page_size = " + std::to_string(kPageSize)).c_str(), &unused);

  // Look before touching anything: a file that is not ours must be put
  // aside exactly as it was found. An immediate transaction holds off every
  // other writer from the check to the creation of the table.
  Opened o = Run("BEGIN IMMEDIATE", why);
  bool hasTable = false;
  if (o == Opened::Ok) o = Classify(db_, &hasTable, why);
  if (o == Opened::Ok && !hasTable) o = CreateTable(seed, why);
  if (o == Opened::Ok && rows != nullptr) {
    rows->clear();
    const int step = ReadRows(db_, "ASC", rows, unreadable);
    if (step != SQLITE_DONE) {
      *why = Why(db_, sqlite3_extended_errcode(db_));
      o = ContentIsBad(why->code) ? Opened::NotAStore : Opened::Unavailable;
    }
  }
  if (o == Opened::Ok) o = Run("COMMIT", why);
  if (o != Opened::Ok) {
    if (rows != nullptr) rows->clear();
    Close();
    return o;
  }
  // A committed flush must survive a kill and a power cut: a write-ahead
  // log synced at every commit. Where the log cannot be made SQLite keeps
  // its rollback journal, which is as safe.
  Failure ignored;
  Run("PRAGMA journal_mode = WAL", &ignored);
  // A log left long by an earlier run (one that met a full disk) is folded
  // into the file and cut before anything is written: on a nearly full disk
  // that is the room the first save needs. (Only now, once the connection
  // has read the file and knows it keeps a log: before, it is no fold.)
  Checkpoint();
  // The store is a few pages; a log that keeps a thousand pages before it
  // is folded back (SQLite's default) is what fills a small disk. It is
  // folded back once it holds kFoldBytes of pages (by the commit that
  // passes them, not by a checkpoint of its own after every save: a commit
  // is already on the disk in the log, and folding each one back cost three
  // more syncs a save), and cut back to 64 KiB when it starts again. A file
  // made before new stores had small pages keeps its own (its log holds
  // fewer saves).
  Run("PRAGMA journal_size_limit = 65536", &ignored);
  std::string pageSize;
  Run("PRAGMA page_size", &ignored, &pageSize);
  const int page = std::max(512, std::atoi(pageSize.c_str()));
  Run(("PRAGMA wal_autocheckpoint = " + std::to_string(std::max(1, kFoldBytes / page))).c_str(), &ignored);
  if (Opened s = Run("PRAGMA synchronous = FULL", why); s != Opened::Ok) {
    Close();
    return s;
  }
  o = Prepare(why);
  if (o != Opened::Ok) {
    Close();
    return o;
  }
  // Tables of another layout under the innings' names leave the book
  // closed; the preferences are saved all the same.
  int inningsCode = SQLITE_OK;
  innings_.Open(db_, &inningsCode);
  return o;
}

StoreFile::Opened StoreFile::CreateTable(const Rows& seed, Failure* why) {
  if (Opened o = Run(kSchema, why); o != Opened::Ok) return o;
  if (seed.empty()) return Opened::Ok;
  SqliteStatement put(db_, "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3)");
  if (!put.ok()) {
    *why = Fail("cannot prepare");
    return Opened::Unavailable;
  }
  for (const auto& [key, value] : seed) {
    const auto* number = std::get_if<std::int32_t>(&value);
    put.BindText(1, key);
    put.BindText(2, number != nullptr ? kIntType : kTextType);
    if (number != nullptr)
      put.BindInt(3, *number);
    else
      put.BindText(3, std::get<std::string>(value));
    const int step = put.Step();
    put.Reset();
    if (step != SQLITE_DONE) {
      *why = Fail("cannot carry a row over");
      return Opened::Unavailable;
    }
  }
  return Opened::Ok;
}

StoreFile::Opened StoreFile::Prepare(Failure* why) {
  begin_ = SqliteStatement(db_, "BEGIN IMMEDIATE");
  commit_ = SqliteStatement(db_, "COMMIT");
  rollback_ = SqliteStatement(db_, "ROLLBACK");
  upsert_ = SqliteStatement(db_, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)");
  erase_ = SqliteStatement(db_, "DELETE FROM prefs WHERE key = ?1");
  if (begin_.ok() && commit_.ok() && rollback_.ok() && upsert_.ok() && erase_.ok()) return Opened::Ok;
  *why = Fail("cannot prepare");
  return Opened::Unavailable;
}

StoreFile::Opened StoreFile::ReadOnly(const std::string& path, int busyTimeoutMs, Rows* rows, std::size_t* unreadable,
                                      Failure* why) {
  Opened o = Opened::Unavailable;
  for (bool immutable : {false, true}) {
    StoreFile file;
    file.db_ = OpenForReading(path, immutable, busyTimeoutMs, why);
    if (file.db_ == nullptr) continue;
    bool hasTable = false;
    o = file.Run("BEGIN", why);
    if (o == Opened::Ok) o = Classify(file.db_, &hasTable, why);
    if (o == Opened::Ok && hasTable) {
      rows->clear();
      const int step = ReadRows(file.db_, "ASC", rows, unreadable);
      if (step != SQLITE_DONE) {
        *why = Why(file.db_, sqlite3_extended_errcode(file.db_));
        o = ContentIsBad(why->code) ? Opened::NotAStore : Opened::Unavailable;
      }
    }
    if (o == Opened::Ok || o == Opened::NotAStore) break;
    // A write-ahead-log file in a folder where its shared-memory file
    // cannot be made opens only as a file that does not change.
    if ((why->code & 0xff) != SQLITE_CANTOPEN && (why->code & 0xff) != SQLITE_READONLY) break;
  }
  if (o != Opened::Ok) rows->clear();
  return o;
}

StoreFile::Rows StoreFile::Salvage(const std::string& path) {
  Rows rows;
  Failure why;
  // Without a log to replay, the file is read as one that cannot change, so
  // that not even SQLite's companion files appear beside it.
  std::error_code ec;
  const bool hasLog = std::filesystem::exists(path + "-wal", ec);
  sqlite3* db = OpenForReading(path, !hasLog, 0, &why);
  if (db == nullptr) return rows;
  // Damage stops a scan where it lies: read from both ends to keep the
  // rows on either side of it.
  if (ReadRows(db, "ASC", &rows, nullptr) != SQLITE_DONE) ReadRows(db, "DESC", &rows, nullptr);
  sqlite3_close(db);
  return rows;
}

bool StoreFile::Write(const Changes& changes, const InningsTables::Changes& innings, Failure* why) {
  // Steps a statement whose parameters are bound, then makes it ready again.
  auto run = [this, why](SqliteStatement& s, const char* what) {
    const bool done = s.Step() == SQLITE_DONE;
    if (!done) *why = Fail(what);
    s.Reset();
    return done;
  };
  auto bound = [why](int rc, SqliteStatement& s, const char* what) {
    if (rc == SQLITE_OK) return true;
    *why = {rc, std::string(what) + ": " + sqlite3_errstr(rc)};
    s.Reset();
    return false;
  };
  auto write = [&] {
    if (!run(begin_, "cannot start the transaction")) return false;
    for (const auto& [key, change] : changes) {
      if (!change) {
        if (!bound(erase_.BindText(1, key), erase_, "cannot bind a key") || !run(erase_, "cannot delete a key"))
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
    if (!innings.empty() && !innings_.Write(innings)) {
      *why = Fail("cannot write the innings");
      return false;
    }
    return run(commit_, "cannot commit");
  };
  auto undo = [this] {
    if (sqlite3_get_autocommit(db_) == 0) {
      rollback_.Step();
      rollback_.Reset();
    }
  };
  if (write()) return true;
  undo();
  if ((why->code & 0xff) != SQLITE_FULL) return false;
  // The room the log holds is the room this save needs: fold it into the
  // file, cut it, and try once more.
  if (!Checkpoint()) return false;
  if (write()) {
    Checkpoint();
    return true;
  }
  undo();
  return false;
}

bool StoreFile::Checkpoint() {
  // Every flushed change is folded into the file and the log cut to
  // nothing, so the log never holds more than one save. A reader holding
  // the log (a second copy reading the records) only delays it to the
  // next save.
  return db_ != nullptr &&
         sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace fc
