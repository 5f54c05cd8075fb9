/*
 * Stores innings, their balls and the checkpoint through statements prepared once per connection.
 * Opening makes the tables, prepares every statement and only then marks the object usable; the
 * reads check that mark and give empty results without it. Writing inserts each innings with its
 * balls, then prunes that format, and handles the checkpoint last. The statements are shared
 * members, so each use must end in a reset before the next one binds.
 */
#include "platform/files/InningsTables.h"

#include <utility>

#include "engine/NameCap.h"
#include "platform/files/MemoryInningsBook.h"

namespace fc {

namespace {

// AUTOINCREMENT never gives a pruned id out again, so a higher id means a later insert, which the
// listing and the pruning rely on. The balls table is stored in (innings, seq) order, so the rows
// of one innings lie together. The CHECK on `slot` limits the checkpoint to a single row.
constexpr const char* kTables[] = {
    "CREATE TABLE IF NOT EXISTS innings (id INTEGER PRIMARY KEY AUTOINCREMENT, played_at INTEGER NOT NULL, "
    "team TEXT NOT NULL, format TEXT NOT NULL, score INTEGER NOT NULL, wickets INTEGER NOT NULL, "
    "balls INTEGER NOT NULL, target INTEGER NOT NULL, result TEXT NOT NULL, margin TEXT NOT NULL, "
    "resumed INTEGER NOT NULL, replay TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS balls (innings INTEGER NOT NULL, seq INTEGER NOT NULL, ball INTEGER NOT NULL, "
    "contact TEXT NOT NULL, runs INTEGER NOT NULL, extras INTEGER NOT NULL, batsman INTEGER NOT NULL, "
    "batsman_name TEXT NOT NULL, wicket INTEGER NOT NULL, how_out TEXT NOT NULL, game_seconds REAL NOT NULL, "
    "score INTEGER NOT NULL, wickets INTEGER NOT NULL, commentary TEXT NOT NULL, PRIMARY KEY (innings, seq)) "
    "WITHOUT ROWID",
    "CREATE TABLE IF NOT EXISTS checkpoint (slot INTEGER PRIMARY KEY CHECK (slot = 1), state TEXT NOT NULL)",
};

// `Summary` reads these columns by position, so a change of order here must be made there too.
constexpr const char* kSummaryColumns =
    "id, played_at, team, format, score, wickets, balls, target, result, margin, resumed, replay";

/// Steps a statement whose parameters are bound to its end, then resets it.
bool Done(SqliteStatement& s) {
  // The outcome is kept before the reset, which makes the statement ready for new values whether
  // it succeeded or not.
  int step = s.Step();
  while (step == SQLITE_ROW) step = s.Step();
  s.Reset();
  return step == SQLITE_DONE;
}

// For counts that fit an int; ids and times are read with ColumnInt directly, to keep their 64
// bits.
int Int(const SqliteStatement& s, int column) { return static_cast<int>(s.ColumnInt(column)); }

}  // namespace

bool InningsTables::Open(sqlite3* db, int* code) {
  // Statements of an earlier connection cannot be used on this one.
  Close();
  for (const char* sql : kTables) {
    SqliteStatement make(db, sql);
    if (!make.ok() || !Done(make)) {
      *code = sqlite3_extended_errcode(db);
      return false;
    }
  }
  // The tables must exist by now, since SQLite checks table and column names when it prepares a
  // statement.
  const std::string list = std::string("SELECT ") + kSummaryColumns + " FROM innings ORDER BY id DESC";
  const std::string one = std::string("SELECT ") + kSummaryColumns + " FROM innings WHERE id = ?1";
  addInnings_ = SqliteStatement(
      db,
      "INSERT INTO innings (played_at, team, format, score, wickets, balls, target, "
      "result, margin, resumed, replay) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)");
  addBall_ = SqliteStatement(db,
                             "INSERT INTO balls (innings, seq, ball, contact, runs, extras, batsman, batsman_name, "
                             "wicket, how_out, game_seconds, score, wickets, commentary) VALUES (?1, ?2, ?3, ?4, ?5, "
                             "?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14)");
  // LIMIT -1 means no limit, so OFFSET skips the newest ?2 innings and the rest are deleted. With
  // ?2 = 3 and ids 9, 7, 4, 2 in a format, only the balls of 2 go.
  pruneBalls_ = SqliteStatement(db,
                                "DELETE FROM balls WHERE innings IN (SELECT id FROM innings WHERE format = ?1 "
                                "ORDER BY id DESC LIMIT -1 OFFSET ?2)");
  pruneInnings_ = SqliteStatement(db,
                                  "DELETE FROM innings WHERE id IN (SELECT id FROM innings WHERE format = ?1 "
                                  "ORDER BY id DESC LIMIT -1 OFFSET ?2)");
  list_ = SqliteStatement(db, list.c_str());
  one_ = SqliteStatement(db, one.c_str());
  ballsOf_ = SqliteStatement(db,
                             "SELECT ball, contact, runs, extras, batsman, batsman_name, wicket, how_out, "
                             "game_seconds, score, wickets, commentary FROM balls WHERE innings = ?1 ORDER BY seq");
  putCheckpoint_ = SqliteStatement(db, "INSERT OR REPLACE INTO checkpoint (slot, state) VALUES (1, ?1)");
  dropCheckpoint_ = SqliteStatement(db, "DELETE FROM checkpoint");
  getCheckpoint_ = SqliteStatement(db, "SELECT state FROM checkpoint WHERE slot = 1");
  for (const SqliteStatement* s : {&addInnings_, &addBall_, &pruneBalls_, &pruneInnings_, &list_, &one_, &ballsOf_,
                                   &putCheckpoint_, &dropCheckpoint_, &getCheckpoint_})
    if (!s->ok()) {
      *code = sqlite3_extended_errcode(db);
      // Drops the statements that did prepare, so a failed opening leaves nothing half usable.
      Close();
      return false;
    }
  db_ = db;
  return true;
}

void InningsTables::Close() {
  // Call this before the connection is closed: sqlite3_close refuses while statements on it are
  // alive.
  for (SqliteStatement* s : {&addInnings_, &addBall_, &pruneBalls_, &pruneInnings_, &list_, &one_, &ballsOf_,
                             &putCheckpoint_, &dropCheckpoint_, &getCheckpoint_})
    *s = {};
  db_ = nullptr;
}

bool InningsTables::Write(const Changes& changes) {
  // The records are changed in place and get their ids even if a later step fails, so after a
  // rollback the caller has to take those ids back.
  if (changes.add != nullptr)
    for (InningsRecord& innings : *changes.add)
      if (!Insert(&innings) || !Prune(innings.format)) return false;
  if (!changes.checkpoint) return true;
  if (changes.checkpoint->empty()) return Done(dropCheckpoint_);
  putCheckpoint_.BindText(1, *changes.checkpoint);
  return Done(putCheckpoint_);
}

bool InningsTables::Insert(InningsRecord* innings) {
  if (innings->playedAt == 0) innings->playedAt = MemoryInningsBook::Now();
  SqliteStatement& s = addInnings_;
  s.BindInt(1, innings->playedAt);
  s.BindText(2, innings->team);
  s.BindText(3, innings->format);
  s.BindInt(4, innings->score);
  s.BindInt(5, innings->wickets);
  s.BindInt(6, innings->balls);
  s.BindInt(7, innings->target);
  s.BindText(8, innings->result);
  s.BindText(9, innings->margin);
  s.BindInt(10, innings->resumed ? 1 : 0);
  s.BindText(11, innings->replay);
  if (!Done(s)) return false;
  // Taken right after the insert, as the balls need it for their key.
  const std::int64_t id = sqlite3_last_insert_rowid(db_);
  int seq = 0;
  for (const BallRow& row : innings->rows) {
    SqliteStatement& b = addBall_;
    b.BindInt(1, id);
    // `seq` counts from 1 in the order of `rows`, so three rows get 1, 2 and 3. It is the key and
    // the reading order; `ball` may repeat.
    b.BindInt(2, ++seq);
    b.BindInt(3, row.ball);
    b.BindText(4, row.contact);
    b.BindInt(5, row.runs);
    b.BindInt(6, row.extras);
    b.BindInt(7, row.batsman);
    b.BindText(8, row.batsmanName);
    b.BindInt(9, row.wicket ? 1 : 0);
    b.BindText(10, row.howOut);
    b.BindReal(11, row.gameSeconds);
    b.BindInt(12, row.score);
    b.BindInt(13, row.wickets);
    b.BindText(14, row.commentary);
    if (!Done(b)) return false;
  }
  // Set only once all the balls are in, so a failure among them leaves the record's old id.
  innings->id = id;
  return true;
}

bool InningsTables::Prune(const std::string& format) {
  // Balls go first, because their query finds the surplus innings in the innings table. The other
  // way round, those innings would be gone and their balls would stay behind.
  for (SqliteStatement* s : {&pruneBalls_, &pruneInnings_}) {
    s->BindText(1, format);
    s->BindInt(2, InningsBook::kKeptPerFormat);
    if (!Done(*s)) return false;
  }
  return true;
}

// Leaves `rows` empty; `Read` fills them in. Columns count from 0, while bound parameters count
// from 1.
InningsRecord InningsTables::Summary(const SqliteStatement& s) {
  InningsRecord r;
  r.id = s.ColumnInt(0);
  r.playedAt = s.ColumnInt(1);
  r.team = CapName(s.ColumnText(2));  // names come back no longer than the game lets them in
  r.format = s.ColumnText(3);
  r.score = Int(s, 4);
  r.wickets = Int(s, 5);
  r.balls = Int(s, 6);
  r.target = Int(s, 7);
  r.result = s.ColumnText(8);
  r.margin = s.ColumnText(9);
  r.resumed = s.ColumnInt(10) != 0;
  r.replay = s.ColumnText(11);
  return r;
}

std::vector<InningsRecord> InningsTables::List() {
  std::vector<InningsRecord> list;
  if (db_ == nullptr) return list;
  for (int step = list_.Step(); step == SQLITE_ROW; step = list_.Step()) list.push_back(Summary(list_));
  list_.Reset();
  return list;
}

std::optional<InningsRecord> InningsTables::Read(std::int64_t id) {
  if (db_ == nullptr) return std::nullopt;
  one_.BindInt(1, id);
  std::optional<InningsRecord> found;
  if (one_.Step() == SQLITE_ROW) found = Summary(one_);
  // The id is the primary key, so one step is enough, and the reset ends the query early. The
  // values were already copied into `found`.
  one_.Reset();
  if (!found) return found;
  ballsOf_.BindInt(1, id);
  // `innings` and `seq` are not selected, so `ball` is column 0 here, though it is parameter 3 in
  // the insert.
  for (int step = ballsOf_.Step(); step == SQLITE_ROW; step = ballsOf_.Step()) {
    const SqliteStatement& b = ballsOf_;
    BallRow row;
    row.ball = Int(b, 0);
    row.contact = b.ColumnText(1);
    row.runs = Int(b, 2);
    row.extras = Int(b, 3);
    row.batsman = Int(b, 4);
    row.batsmanName = CapName(b.ColumnText(5));
    row.wicket = b.ColumnInt(6) != 0;
    row.howOut = b.ColumnText(7);
    row.gameSeconds = b.ColumnReal(8);
    row.score = Int(b, 9);
    row.wickets = Int(b, 10);
    row.commentary = b.ColumnText(11);
    found->rows.push_back(std::move(row));
  }
  ballsOf_.Reset();
  return found;
}

std::string InningsTables::ReadCheckpoint() {
  // "" stands for a closed store as well as for no checkpoint; `Write` deletes the row for an
  // empty text, so the two need no telling apart in the table.
  if (db_ == nullptr) return "";
  std::string state;
  if (getCheckpoint_.Step() == SQLITE_ROW) state = getCheckpoint_.ColumnText(0);
  getCheckpoint_.Reset();
  return state;
}

}  // namespace fc
