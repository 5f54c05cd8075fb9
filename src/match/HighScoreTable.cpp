/*
 * Keeps the best innings totals of one format in rank order, working directly on the store with no
 * copy in memory. Entering an innings finds its rank, shifts the lower ranks down through Read and
 * Write, and then writes the new row. Both go through the same cell keys, with the format flag
 * choosing the table.
 */
#include "match/HighScoreTable.h"

#include "engine/NameCap.h"
#include "engine/PrefsStore.h"
#include "prefs/Keys.h"

namespace fc {

using keys::HighScoreCell;
using keys::HsColumn;

int HighScoreTable::Enter(const HighScoreRow& row) {
  int place = 0;
  for (int r = 1; r <= kRanks && place == 0; ++r)
    if (row.runs > store_.GetInt(HighScoreCell(odi_, HsColumn::Runs, r))) place = r;
  if (place == 0) return 0;
  // Goes from the bottom up, so each row is copied before it is overwritten. For place 5 of 7,
  // rank 6 moves to 7, then 5 to 6, and the new row takes 5.
  for (int r = kRanks; r > place; --r) Write(r, Read(r - 1));
  Write(place, row);
  return place;
}

HighScoreTable::Rows HighScoreTable::ReadAll() const {
  Rows rows;
  for (int r = 1; r <= kRanks; ++r) rows[static_cast<std::size_t>(r - 1)] = Read(r);
  return rows;
}

HighScoreRow HighScoreTable::Read(int rank) const {
  return {store_.GetInt(HighScoreCell(odi_, HsColumn::Runs, rank)),
          ReadName(store_, HighScoreCell(odi_, HsColumn::Team, rank)),
          store_.GetInt(HighScoreCell(odi_, HsColumn::Wickets, rank)),
          store_.GetString(HighScoreCell(odi_, HsColumn::Result, rank)),
          store_.GetString(HighScoreCell(odi_, HsColumn::Margin, rank))};
}

void HighScoreTable::Write(int rank, const HighScoreRow& row) {
  // The five cells of a rank always move together.
  store_.SetInt(HighScoreCell(odi_, HsColumn::Runs, rank), row.runs);
  store_.SetString(HighScoreCell(odi_, HsColumn::Team, rank), row.team);
  store_.SetInt(HighScoreCell(odi_, HsColumn::Wickets, rank), row.wickets);
  store_.SetString(HighScoreCell(odi_, HsColumn::Result, rank), row.result);
  store_.SetString(HighScoreCell(odi_, HsColumn::Margin, rank), row.margin);
}

}  // namespace fc
