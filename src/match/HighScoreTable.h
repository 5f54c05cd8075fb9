#pragma once

#include <array>
#include <string>

namespace fc {

class PrefsStore;

/// One innings as a high-score table keeps it.
struct HighScoreRow {
  int runs = 0;
  std::string team;
  int wickets = 0;
  std::string result;  ///< "Won" or "Lost"
  std::string margin;  ///< "4 wkts" or "12 runs"
};

/// The seven best innings totals of one format, kept only in the store
/// (five keys a rank; an empty rank reads 0 runs and empty texts).
/// Ranking is by runs alone, and ties keep the older innings higher.
class HighScoreTable {
 public:
  static constexpr int kRanks = 7;
  using Rows = std::array<HighScoreRow, kRanks>;

  /// The ODI table when `odi`, else the T20 one.
  HighScoreTable(PrefsStore& store, bool odi) : store_(store), odi_(odi) {}

  /// Enters an innings at the first rank whose total is strictly lower,
  /// moving the ranks below it down one place (the seventh falls off).
  /// Returns the rank taken, or 0 when the innings did not enter (so a
  /// total of 0 never does).
  int Enter(const HighScoreRow& row);
  /// Every rank, best first (rank N at N-1).
  Rows ReadAll() const;

 private:
  HighScoreRow Read(int rank) const;
  void Write(int rank, const HighScoreRow& row);

  PrefsStore& store_;
  bool odi_;
};

}  // namespace fc
