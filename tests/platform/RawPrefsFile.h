#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace fc::test {

/// One row of a store file as SQLite holds it.
struct RawRow {
  std::string type;     ///< the row's type column
  std::string storage;  ///< typeof(value): "integer", "text", ...
  std::string bytes;    ///< the value's bytes (text) or decimal digits (integer)
  bool operator==(const RawRow&) const = default;
};

/// A store file seen through a connection of its own, as another program
/// would see it: for checking what really reached the file, and for making
/// files the store must cope with.
class RawPrefsFile {
 public:
  explicit RawPrefsFile(const std::string& path, bool create = false) {
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
      error_ = sqlite3_errmsg(db_);
      sqlite3_close(db_);
      db_ = nullptr;
    }
  }
  ~RawPrefsFile() { sqlite3_close(db_); }
  RawPrefsFile(const RawPrefsFile&) = delete;
  RawPrefsFile& operator=(const RawPrefsFile&) = delete;

  bool ok() const { return db_ != nullptr; }
  const std::string& error() const { return error_; }

  /// Runs fixed SQL; "" when it worked, else SQLite's message.
  std::string Exec(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return "";
    std::string text = message != nullptr ? message : "error";
    sqlite3_free(message);
    return text;
  }

  /// Every row of the prefs table by key (empty when there is no table).
  std::map<std::string, RawRow> Rows() {
    std::map<std::string, RawRow> rows;
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, type, typeof(value), value FROM prefs", -1, &s, nullptr) == SQLITE_OK) {
      while (sqlite3_step(s) == SQLITE_ROW) rows[Column(s, 0)] = RawRow{Column(s, 1), Column(s, 2), Column(s, 3)};
    }
    sqlite3_finalize(s);
    return rows;
  }

  /// The first answer of `PRAGMA quick_check` ("ok" for a sound file).
  std::string QuickCheck() { return FirstAnswer("PRAGMA quick_check"); }
  /// The first answer of the full `PRAGMA integrity_check`.
  std::string IntegrityCheck() { return FirstAnswer("PRAGMA integrity_check"); }
  /// The integer rows, by key.
  std::map<std::string, std::int64_t> Integers() {
    std::map<std::string, std::int64_t> out;
    for (const auto& [key, row] : Rows())
      if (row.type == "int" && row.storage == "integer") out[key] = std::stoll(row.bytes);
    return out;
  }

  /// Every row of a fixed query, each column as text.
  std::vector<std::vector<std::string>> Select(const char* sql) {
    std::vector<std::vector<std::string>> rows;
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &s, nullptr) == SQLITE_OK)
      while (sqlite3_step(s) == SQLITE_ROW) {
        rows.emplace_back();
        for (int c = 0; c < sqlite3_column_count(s); ++c) rows.back().push_back(Column(s, c));
      }
    sqlite3_finalize(s);
    return rows;
  }

 private:
  std::string FirstAnswer(const char* sql) {
    sqlite3_stmt* s = nullptr;
    std::string verdict = "cannot check";
    if (sqlite3_prepare_v2(db_, sql, -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
      verdict = Column(s, 0);
    sqlite3_finalize(s);
    return verdict;
  }
  static std::string Column(sqlite3_stmt* s, int column) {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    return bytes != nullptr ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(s, column)))
                            : std::string();
  }

  sqlite3* db_ = nullptr;
  std::string error_;
};

}  // namespace fc::test
