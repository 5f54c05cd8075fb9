#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "engine/Services.h"

namespace fc {

/// Figures the game counts up (runs, balls, games, tallies) may start from
/// any value the store or a table file held. Past the ends of a 32-bit
/// integer a sum would be undefined behaviour; these hold it at the end.
///
///   achGames = SaturatingAdd(achGames, 1, log, "AchGames");

/// `a + b`, held at the nearest end of int's range; `held` (when given)
/// says whether it was.
constexpr int SaturatingAdd(int a, int b, bool* held = nullptr) {
  const std::int64_t sum = static_cast<std::int64_t>(a) + b;
  const std::int64_t lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
  const bool out = sum < lo || sum > hi;
  if (held != nullptr) *held = out;
  return static_cast<int>(sum < lo ? lo : sum > hi ? hi : sum);
}

/// `a - b`, held the same way.
constexpr int SaturatingSub(int a, int b) {
  const std::int64_t d = static_cast<std::int64_t>(a) - b;
  const std::int64_t lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
  return static_cast<int>(d < lo ? lo : d > hi ? hi : d);
}

/// The same sum, with one line in `log` (when there is one) naming the
/// figure the first time it is held (a capped career figure is held at
/// every scoring contact after).
inline int SaturatingAdd(int a, int b, Log* log, const char* figure) {
  bool held = false;
  const int sum = SaturatingAdd(a, b, &held);
  if (held && log != nullptr && log->FirstTime(std::string("held: ") + figure))
    log->Write(std::string(figure) + " is held at " + std::to_string(sum) + ": adding " + std::to_string(b) + " to " +
               std::to_string(a) + " passes the largest figure the game keeps");
  return sum;
}

}  // namespace fc
