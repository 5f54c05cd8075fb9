/*
 * Turns a strategy's text into settings and back, and answers for the strategies that work the
 * bats by frame number alone. Parse tries the bare names first, then the prefixes that carry a
 * value, and gives nullopt as soon as a value is malformed or out of range. Name builds its text
 * from the same table and prefixes, so a change to a spelling there reaches both directions.
 */
#include "app/AutoplayStrategy.h"

#include <charconv>
#include <cstdio>

namespace fc {

namespace {

struct NamedKind {
  const char* name;
  AutoplayStrategy::Kind kind;
};
constexpr NamedKind kKinds[] = {
    {"watch", AutoplayStrategy::Kind::Watch},
    {"hold", AutoplayStrategy::Kind::Hold},
    {"idle", AutoplayStrategy::Kind::Idle},
};
constexpr const char* kFlap = "flap:";
constexpr const char* kMash = "mash:";
constexpr const char* kWatch = "watch:";
constexpr int kMaxFlapFrames = 600;
constexpr int kMaxMs = 2000;

bool StartsWith(const std::string& text, const char* prefix, std::string* rest) {
  const std::string p = prefix;
  if (text.compare(0, p.size(), p) != 0) return false;
  *rest = text.substr(p.size());
  return true;
}

// from_chars stops at the first character it cannot use, so the end check is what refuses "12x".
// `out` may already hold 12 by then: use it only on true.
template <class T>
bool Whole(const std::string& text, T& out) {
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

/// "late=MS,error=MS,skip=P" in any order, each at most once.
bool ParseHands(const std::string& text, AutoplayStrategy& s) {
  bool late = false, error = false;
  std::size_t from = 0;
  // `<=` lets a trailing comma be seen: after "late=5," one empty item is left, which has no '='
  // and is refused.
  while (from <= text.size()) {
    const std::size_t comma = text.find(',', from);
    const std::string item = text.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
    const std::size_t eq = item.find('=');
    if (eq == std::string::npos) return false;
    const std::string key = item.substr(0, eq), value = item.substr(eq + 1);
    if (key == "late" || key == "error") {
      bool& seen = key == "late" ? late : error;
      int ms = 0;
      if (seen || !Whole(value, ms) || ms < 0 || ms > kMaxMs) return false;
      (key == "late" ? s.lateMs : s.errorMs) = ms;
      seen = true;
    } else if (key == "skip") {
      float p = 0.0f;
      // Written as a negated range so that "nan", which from_chars accepts, is refused too. A
      // filled `s.skip` marks a repeated key.
      if (s.skip || !Whole(value, p) || !(p >= 0.0f && p <= 1.0f)) return false;
      s.skip = p;
    } else {
      return false;
    }
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
  return true;
}

}  // namespace

std::optional<AutoplayStrategy> AutoplayStrategy::Parse(const std::string& text) {
  AutoplayStrategy s;
  for (const NamedKind& k : kKinds)
    if (text == k.name) {
      s.kind = k.kind;
      return s;
    }
  std::string rest;
  if (StartsWith(text, kFlap, &rest)) {
    int n = 0;
    // The lower bound also keeps BlindPressed from dividing by zero.
    if (!Whole(rest, n) || n < 1 || n > kMaxFlapFrames) return std::nullopt;
    s.kind = Kind::Flap;
    s.flapFrames = n;
    return s;
  }
  if (StartsWith(text, kMash, &rest)) {
    if (!Whole(rest, s.mashSeed)) return std::nullopt;
    s.kind = Kind::Mash;
    return s;
  }
  if (StartsWith(text, kWatch, &rest)) {
    s.kind = Kind::Watch;
    if (!ParseHands(rest, s)) return std::nullopt;
    return s;
  }
  return std::nullopt;
}

std::string AutoplayStrategy::Name() const {
  if (kind == Kind::Flap) return kFlap + std::to_string(flapFrames);
  if (kind == Kind::Mash) return kMash + std::to_string(mashSeed);
  // Zero lateness and error are left out, but a skip of 0 is kept: once set, it replaces the
  // player's own default share.
  if (kind == Kind::Watch && (lateMs || errorMs || skip)) {
    std::string out = kWatch;
    auto add = [&out](const std::string& item) { out += (out.back() == ':' ? "" : ",") + item; };
    if (lateMs) add("late=" + std::to_string(lateMs));
    if (errorMs) add("error=" + std::to_string(errorMs));
    if (skip) {
      char share[32];
      std::snprintf(share, sizeof share, "%g", static_cast<double>(*skip));
      add(std::string("skip=") + share);
    }
    return out;
  }
  for (const NamedKind& k : kKinds)
    if (kind == k.kind) return k.name;
  return "";
}

bool AutoplayStrategy::BlindPressed(long frame) const {
  switch (kind) {
    case Kind::Hold: return true;
    // With 12 frames the bat is up in frames 0 to 11, down in 12 to 23 and up again from 24.
    case Kind::Flap: return (frame / flapFrames) % 2 == 0;
    case Kind::Watch:
    case Kind::Mash:
    case Kind::Idle: break;
  }
  return false;
}

}  // namespace fc
