/*
 * Holds innings in a vector, oldest first, and prunes it after each addition, so a read by id
 * finds nothing for an innings that has been dropped.
 */
#include "platform/files/MemoryInningsBook.h"

#include <algorithm>
#include <ctime>
#include <map>
#include <utility>

namespace fc {

std::int64_t MemoryInningsBook::Now() { return static_cast<std::int64_t>(std::time(nullptr)); }

void MemoryInningsBook::Prune(std::vector<InningsRecord>* innings) {
  std::map<std::string, int> seen;  // newer innings of each format met so far
  std::vector<InningsRecord> kept;
  // Counts from the newest end: with a limit of 2, the formats T, U, T, T lose only the first T.
  for (auto it = innings->rbegin(); it != innings->rend(); ++it)
    if (++seen[it->format] <= kKeptPerFormat) kept.push_back(std::move(*it));
  std::reverse(kept.begin(), kept.end());
  *innings = std::move(kept);
}

void MemoryInningsBook::AddInnings(InningsRecord innings) {
  // An id set by the caller is overwritten, and pruning never frees an id for reuse.
  innings.id = ++lastId_;
  if (innings.playedAt == 0) innings.playedAt = Now();
  innings_.push_back(std::move(innings));
  Prune(&innings_);
}

std::vector<InningsRecord> MemoryInningsBook::Innings() const {
  std::vector<InningsRecord> list;
  for (auto it = innings_.rbegin(); it != innings_.rend(); ++it) {
    list.push_back(*it);
    // The list goes without rows; ReadInnings returns them.
    list.back().rows.clear();
  }
  return list;
}

std::optional<InningsRecord> MemoryInningsBook::ReadInnings(std::int64_t id) const {
  for (const InningsRecord& i : innings_)
    if (i.id == id) return i;
  return std::nullopt;
}

}  // namespace fc
