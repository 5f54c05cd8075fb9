#pragma once

// Counts every allocation the program makes through operator new, so that a
// benchmark can say how many a frame makes. Include it in one source file of
// a benchmark program: it replaces the global operator new and delete.

#include <atomic>
#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>

namespace fc::bench {

inline std::atomic<long>& AllocationCount() {
  static std::atomic<long> count{0};
  return count;
}

/// Counts the allocations of the frames a benchmark times: call Frame()
/// around each, then Report() to add `allocs_per_frame` and the share of
/// frames that allocated at all.
class FrameAllocations {
 public:
  template <class F>
  void Frame(F&& frame) {
    const long before = AllocationCount().load(std::memory_order_relaxed);
    frame();
    const long made = AllocationCount().load(std::memory_order_relaxed) - before;
    allocations_ += made;
    allocating_ += made > 0;
    ++frames_;
  }
  void Report(benchmark::State& state) const {
    if (frames_ == 0) return;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations_) / frames_;
    state.counters["frames_allocating_pct"] = 100.0 * allocating_ / frames_;
  }

 private:
  long allocations_ = 0, allocating_ = 0, frames_ = 0;
};

}  // namespace fc::bench

void* operator new(std::size_t n) {
  fc::bench::AllocationCount().fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
// GCC cannot tell that these pair with the operator new above.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpragmas"
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
