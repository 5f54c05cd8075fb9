#pragma once

#include <charconv>
#include <string>

namespace fc {

/// `n` in decimal at the end of `text`, without a text of its own made first.
inline void AppendDecimal(std::string& text, long long n) {
  char digits[24];
  const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, n);
  text.append(digits, end);
}

}  // namespace fc
