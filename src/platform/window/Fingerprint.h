#pragma once

#include <cstddef>
#include <cstdint>

namespace fc {

/// FNV-1a over bytes: how a frame's pictures tell that they look as the
/// last frame's did (a fingerprint, not a secure hash).
class Fingerprint {
 public:
  void Mix(const void* bytes, std::size_t n) {
    const auto* p = static_cast<const unsigned char*>(bytes);
    for (std::size_t i = 0; i < n; ++i) h_ = (h_ ^ p[i]) * 1099511628211ull;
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
