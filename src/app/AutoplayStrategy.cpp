#include "app/AutoplayStrategy.h"

#include <charconv>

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
constexpr int kMaxFlapFrames = 600;

}  // namespace

std::optional<AutoplayStrategy> AutoplayStrategy::Parse(const std::string& text) {
  AutoplayStrategy s;
  for (const NamedKind& k : kKinds)
    if (text == k.name) {
      s.kind = k.kind;
      return s;
    }
  const std::string prefix = kFlap;
  if (text.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
  const char* first = text.data() + prefix.size();
  const char* last = text.data() + text.size();
  int n = 0;
  auto [end, ec] = std::from_chars(first, last, n);
  if (ec != std::errc() || end != last || first == last || n < 1 || n > kMaxFlapFrames) return std::nullopt;
  s.kind = Kind::Flap;
  s.flapFrames = n;
  return s;
}

std::string AutoplayStrategy::Name() const {
  if (kind == Kind::Flap) return kFlap + std::to_string(flapFrames);
  for (const NamedKind& k : kKinds)
    if (kind == k.kind) return k.name;
  return "";
}

bool AutoplayStrategy::BlindPressed(long frame) const {
  switch (kind) {
    case Kind::Hold: return true;
    case Kind::Flap: return (frame / flapFrames) % 2 == 0;
    case Kind::Watch:
    case Kind::Idle: break;
  }
  return false;
}

}  // namespace fc
