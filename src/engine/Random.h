#pragma once

#include <cmath>
#include <cstdint>
#include <random>

namespace fc {

/// The game's one source of random choices. Seeded once per run, so a
/// headless run with `--seed` is repeatable.
///
/// The generator is the standard 64-bit Mersenne Twister, whose output the
/// C++ standard fixes; the mapping from its output to a range is our own
/// (the standard distributions may differ between libraries), so a seed
/// gives the same innings with every compiler and standard library.
class Random {
 public:
  explicit Random(std::uint64_t seed = 5489u) : engine_(seed) {}
  void Seed(std::uint64_t seed) { engine_.seed(seed); }

  /// Uniform integer in [lo, hi), the upper bound excluded. Returns lo when
  /// the range is empty.
  int Range(int lo, int hi) {
    if (hi <= lo) return lo;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);
    return static_cast<int>(static_cast<std::int64_t>(lo) + static_cast<std::int64_t>(Below(span)));
  }
  /// Uniform float in [lo, hi], both ends included.
  float Range(float lo, float hi) {
    if (hi <= lo) return lo;
    const float v = Between(lo, std::nextafter(hi, hi + 1.0f));
    return v > hi ? hi : v;
  }
  /// Uniform float in [lo, hi), the upper bound excluded.
  float Between(float lo, float hi) { return Unit() * (hi - lo) + lo; }

  /// The generator's next raw 64 bits.
  std::uint64_t Next() { return engine_(); }

 private:
  /// Uniform in [0, span) without bias: Lemire's multiply-and-reject
  /// ("Fast Random Integer Generation in an Interval", 2019).
  std::uint64_t Below(std::uint64_t span) {
    unsigned __int128 product = static_cast<unsigned __int128>(engine_()) * span;
    auto low = static_cast<std::uint64_t>(product);
    if (low < span) {
      const std::uint64_t threshold = (0 - span) % span;
      while (low < threshold) {
        product = static_cast<unsigned __int128>(engine_()) * span;
        low = static_cast<std::uint64_t>(product);
      }
    }
    return static_cast<std::uint64_t>(product >> 64);
  }
  /// Uniform float in [0, 1).
  float Unit() {
    const float u = static_cast<float>(engine_()) / 18446744073709551616.0f;
    return u >= 1.0f ? std::nextafter(1.0f, 0.0f) : u;
  }

  std::mt19937_64 engine_;
};

}  // namespace fc
