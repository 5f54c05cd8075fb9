#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace fc::test {

/// The career figures and records a store holds, read through `get`
/// (a store's GetInt, or a raw file's integer rows).
struct Records {
  std::int64_t games = 0, wins = 0, winPct = 0, runs = 0, bestT20 = 0, bestOdi = 0;
  std::int64_t t20Table[7] = {}, odiTable[7] = {};
  std::int64_t card[11] = {};

  static Records Read(const std::function<std::int64_t(const std::string&)>& get);
  std::int64_t CardTotal() const;
  /// "" when the figures agree with each other, else what is wrong: wins
  /// within games, the win percentage exact, each high-score table in
  /// order and never above its best total, no negative figure, the card
  /// within the career runs.
  std::string Inconsistency() const;
};

}  // namespace fc::test
