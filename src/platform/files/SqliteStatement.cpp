/*
 * Owns one prepared SQLite statement, which is bound, stepped, read by column and reset for the
 * next run. A failed prepare leaves it null, and binding or stepping it then returns
 * SQLITE_MISUSE, so the fault shows up in those results.
 */
#include "platform/files/SqliteStatement.h"

#include <utility>

namespace fc {

SqliteStatement::SqliteStatement(sqlite3* db, const char* sql) {
  if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) {
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
  }
}

// Finalizing null does nothing, which covers moved-from statements.
SqliteStatement::~SqliteStatement() { sqlite3_finalize(stmt_); }

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept : stmt_(std::exchange(other.stmt_, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
  if (this != &other) {
    sqlite3_finalize(stmt_);
    stmt_ = std::exchange(other.stmt_, nullptr);
  }
  return *this;
}

int SqliteStatement::BindText(int index, std::string_view text) {
  // A zero-length view may carry a null pointer, which SQLite would bind as
  // NULL instead of "": give it a real (empty) address.
  const char* bytes = text.data() != nullptr ? text.data() : "";
  // With SQLITE_STATIC SQLite keeps the pointer and makes no copy: the text must live unchanged
  // until the statement is done with it.
  return sqlite3_bind_text64(stmt_, index, bytes, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

int SqliteStatement::BindInt(int index, std::int64_t value) { return sqlite3_bind_int64(stmt_, index, value); }

int SqliteStatement::BindReal(int index, double value) { return sqlite3_bind_double(stmt_, index, value); }

int SqliteStatement::Step() { return sqlite3_step(stmt_); }

void SqliteStatement::Reset() {
  sqlite3_reset(stmt_);
  // sqlite3_reset keeps the bindings; without this, a parameter left unbound would reuse the last
  // run's value.
  sqlite3_clear_bindings(stmt_);
}

// Columns count from 0, bound parameters from 1.
int SqliteStatement::ColumnType(int column) const { return sqlite3_column_type(stmt_, column); }

std::int64_t SqliteStatement::ColumnInt(int column) const { return sqlite3_column_int64(stmt_, column); }

double SqliteStatement::ColumnReal(int column) const { return sqlite3_column_double(stmt_, column); }

std::string SqliteStatement::ColumnText(int column) const {
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
  // Asked after sqlite3_column_text, whose conversion can change the byte count; the explicit size
  // keeps NUL bytes inside the text.
  const int size = sqlite3_column_bytes(stmt_, column);
  return bytes != nullptr ? std::string(bytes, static_cast<std::size_t>(size)) : std::string();
}

}  // namespace fc
