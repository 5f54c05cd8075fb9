#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <sqlite3.h>

namespace fc {

/// One prepared statement, finalized when it goes. Values are only ever
/// bound as parameters: no key or text of the player becomes SQL text.
///
///   SqliteStatement put(db, "INSERT INTO t(k) VALUES (?1)");
///   put.BindText(1, key);   // `key` must outlive the Step
///   if (put.Step() != SQLITE_DONE) ...;
///   put.Reset();
class SqliteStatement {
 public:
  SqliteStatement() = default;
  /// Prepares `sql` on `db`; `ok()` tells whether it compiled (the reason is
  /// then in `sqlite3_errmsg(db)`).
  SqliteStatement(sqlite3* db, const char* sql);
  ~SqliteStatement();
  SqliteStatement(SqliteStatement&& other) noexcept;
  SqliteStatement& operator=(SqliteStatement&& other) noexcept;
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  bool ok() const { return stmt_ != nullptr; }

  /// Binds the bytes of `text` (any bytes, NUL included, by length) without
  /// copying them: they must stay alive until the statement is reset.
  int BindText(int index, std::string_view text);
  int BindInt(int index, std::int64_t value);
  int BindReal(int index, double value);

  /// One step: SQLITE_ROW, SQLITE_DONE or an error code.
  int Step();
  /// Makes the statement ready to run again and drops its bindings.
  void Reset();

  int ColumnType(int column) const;
  std::int64_t ColumnInt(int column) const;
  double ColumnReal(int column) const;
  /// The column's bytes, exactly as stored (by length, NUL bytes kept).
  std::string ColumnText(int column) const;

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace fc
