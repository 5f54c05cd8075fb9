/*
 * Keeps recent waits in a ring where Record overwrites the oldest once it is full; Summarise sorts
 * a copy, leaving the ring's order alone.
 */
#include "engine/InputLatency.h"

#include <algorithm>
#include <vector>

namespace fc {

void InputLatency::Record(double seconds) { recent_[count_++ % kKept] = seconds; }

InputLatency::Summary InputLatency::Summarise() const {
  Summary s;
  s.count = std::min(count_, kKept);
  if (s.count == 0) return s;
  s.last = recent_[(count_ - 1) % kKept];
  std::vector<double> sorted(recent_.begin(), recent_.begin() + static_cast<std::ptrdiff_t>(s.count));
  std::sort(sorted.begin(), sorted.end());
  s.min = sorted.front();
  s.max = sorted.back();
  // For an even count this takes the upper middle value: the third of four.
  s.median = sorted[sorted.size() / 2];
  return s;
}

}  // namespace fc
