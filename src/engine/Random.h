#pragma once

#include <cstdint>
#include <random>

namespace fc {

/// The game's one source of random choices. Seeded once per run, so a
/// headless run with `--seed` is repeatable.
class Random {
 public:
  explicit Random(std::uint64_t seed = 5489u) : engine_(seed) {}
  void Seed(std::uint64_t seed) { engine_.seed(seed); }

  /// Uniform integer in [lo, hi), the upper bound excluded. Returns lo when
  /// the range is empty.
  int Range(int lo, int hi) {
    if (hi <= lo) return lo;
    std::uniform_int_distribution<int> d(lo, hi - 1);
    return d(engine_);
  }
  /// Uniform float in [lo, hi], both ends included.
  float Range(float lo, float hi) {
    if (hi <= lo) return lo;
    std::uniform_real_distribution<float> d(lo, std::nextafter(hi, hi + 1.0f));
    float v = d(engine_);
    return v > hi ? hi : v;
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace fc
