#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace fc {

/// FNV-1a over bytes (over 8-byte words where it can): how a frame's pictures tell that they look as the
/// last frame's did (a fingerprint, not a secure hash).
class Fingerprint {
 public:
  /// Eight bytes a step (the screens' lists are thousands of vertices a
  /// frame), the rest one at a time.
  void Mix(const void* bytes, std::size_t n) {
    const auto* p = static_cast<const unsigned char*>(bytes);
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
      std::uint64_t word;
      std::memcpy(&word, p + i, 8);
      h_ = (h_ ^ word) * 1099511628211ull;
      h_ ^= h_ >> 29;  // the high bits of the product back into the low ones
    }
    for (; i < n; ++i) h_ = (h_ ^ p[i]) * 1099511628211ull;
  }
  template <class T>
  void Mix(const T& value) {
    Mix(&value, sizeof value);
  }
  std::uint64_t value() const { return h_; }

 private:
  std::uint64_t h_ = 1469598103934665603ull;
};

}  // namespace fc
