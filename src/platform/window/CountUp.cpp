#include "platform/window/CountUp.h"

#include <cmath>

namespace fc {

namespace {

struct Number {
  std::size_t at = std::string::npos, size = 0;
  long value = 0;
};

/// The first run of digits in `text` (at most nine of them, so it fits a long).
Number FirstNumber(const std::string& text) {
  Number n;
  const std::size_t at = text.find_first_of("0123456789");
  if (at == std::string::npos) return n;
  std::size_t end = at;
  while (end < text.size() && end - at < 9 && text[end] >= '0' && text[end] <= '9') {
    n.value = n.value * 10 + (text[end] - '0');
    ++end;
  }
  n.at = at;
  n.size = end - at;
  return n;
}

/// Longer than a slow frame: a text not drawn for this long was off the screen.
constexpr double kUnseenSeconds = 1.0;

}  // namespace

long CountUp::Now(const Count& c, double now) const {
  const double t = (now - c.start) / seconds_;
  if (t >= 1.0 || c.to <= c.from) return c.to;
  // Eased out: quick at first, settling on the new value.
  const double eased = 1.0 - (1.0 - t) * (1.0 - t);
  return c.from + static_cast<long>(std::floor(static_cast<double>(c.to - c.from) * eased));
}

const std::string& CountUp::Shown(const std::string& id, const std::string& text, double now) {
  const Number number = FirstNumber(text);
  if (number.at == std::string::npos) {
    counts_.erase(id);
    return text;
  }
  auto [found, first] = counts_.try_emplace(id);
  Count& c = found->second;
  if (first || now - c.lastSeen > kUnseenSeconds) {
    // Not drawn lately: shown as it is.
    c.from = c.to = number.value;
    c.start = now - seconds_;
  } else if (number.value != c.to) {
    const long from = Now(c, now);
    c.from = number.value > from ? from : number.value;
    c.to = number.value;
    c.start = now;
  }
  c.lastSeen = now;
  const long value = Now(c, now);
  if (value == c.to) return text;
  if (value != c.shownValue || c.source != text) {
    c.source = text;
    c.shown.assign(text, 0, number.at);
    c.shown += std::to_string(value);
    c.shown.append(text, number.at + number.size, std::string::npos);
    c.shownValue = value;
  }
  return c.shown;
}

}  // namespace fc
