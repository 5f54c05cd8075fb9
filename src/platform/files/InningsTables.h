#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "engine/InningsBook.h"
#include "platform/files/SqliteStatement.h"

namespace fc {

/// The innings kept in the store file beside the preferences, on the
/// store's own connection:
///
///   innings (id, played_at, team, format, score, wickets, balls, target,
///            result, margin, resumed, replay)   one row an innings
///   balls (innings, seq, ball, contact, runs, extras, batsman,
///          batsman_name, wicket, how_out, game_seconds, score, wickets,
///          commentary)                        one row a ball
///   checkpoint (slot = 1, state)              the innings in play
///
/// Every value is bound to a prepared statement. The writes run inside the
/// store's flush transaction (`StoreFile::Write`), so the preferences, an
/// innings and its balls, and the checkpoint go together or not at all.
class InningsTables {
 public:
  /// What a flush writes besides the preferences.
  struct Changes {
    std::vector<InningsRecord>* add = nullptr;  ///< given their ids when written
    const std::string* checkpoint = nullptr;    ///< nullptr: unchanged; "" deletes it
    bool empty() const { return (add == nullptr || add->empty()) && !checkpoint; }
  };

  /// Makes the tables that are missing and prepares the statements; false
  /// (with SQLite's code in `code`) when the file's tables cannot be used.
  bool Open(sqlite3* db, int* code);
  void Close();
  bool ok() const { return db_ != nullptr; }

  /// Writes the changes in the transaction already open; false on the
  /// first failure (the caller rolls back).
  bool Write(const Changes& changes);

  /// The kept innings, newest first, without their balls.
  std::vector<InningsRecord> List();
  std::optional<InningsRecord> Read(std::int64_t id);
  std::string ReadCheckpoint();

 private:
  bool Insert(InningsRecord* innings);
  bool Prune(const std::string& format);
  static InningsRecord Summary(const SqliteStatement& s);

  sqlite3* db_ = nullptr;
  SqliteStatement addInnings_, addBall_, pruneBalls_, pruneInnings_, list_, one_, ballsOf_, putCheckpoint_,
      dropCheckpoint_, getCheckpoint_;
};

}  // namespace fc
