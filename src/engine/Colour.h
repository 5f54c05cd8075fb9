/*
 * A plain colour value, opaque white by default, with constexpr makers for common opaque colours.
 */
#pragma once

#include <cstdint>

namespace fc {

/// An RGBA colour with components in [0, 1].
struct Colour {
  float r = 1, g = 1, b = 1, a = 1;
  // Compares the floats exactly: 0.92f and a computed 0.9201f differ.
  friend bool operator==(const Colour&, const Colour&) = default;

  static constexpr Colour White() { return {1, 1, 1, 1}; }
  static constexpr Colour Red() { return {1, 0, 0, 1}; }
  static constexpr Colour Green() { return {0, 1, 0, 1}; }
  static constexpr Colour Blue() { return {0, 0, 1, 1}; }
  static constexpr Colour Yellow() { return {1, 0.92f, 0.016f, 1}; }
  static constexpr Colour Black() { return {0, 0, 0, 1}; }
};

}  // namespace fc
