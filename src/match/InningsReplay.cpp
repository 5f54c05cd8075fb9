/*
 * Writes a recorded innings as a JSON text and reads it back with strict checks. The match
 * settings are plain JSON fields, while the inputs are packed into one compact string by
 * EncodePresses and unpacked by DecodePresses. FromJson checks the version first, then the
 * settings, then the inputs; the first failure puts its reason in `why` and gives no replay. Any
 * change to the packed form has to be made in both directions.
 */
#include "match/InningsReplay.h"

#include <charconv>
#include <cstdlib>
#include <sstream>

#include <nlohmann/json.hpp>

namespace fc {

namespace {

/// The letter each kind of input is written as.
constexpr struct {
  InputEvent::Kind kind;
  char letter;
} kKindLetters[] = {
    {InputEvent::Kind::Axis, 'A'},
    {InputEvent::Kind::Key, 'K'},
    {InputEvent::Kind::Mouse, 'M'},
    {InputEvent::Kind::Control, 'C'},
};

char LetterOf(InputEvent::Kind kind, bool stopped) {
  // A stopped input has the same letter in lower case: 'K' - 'A' + 'a' gives 'k'.
  for (const auto& k : kKindLetters)
    if (k.kind == kind) return stopped ? static_cast<char>(k.letter - 'A' + 'a') : k.letter;
  return '?';
}

// Searches through LetterOf, so the table stays the one place that pairs kinds with letters.
// `stopped` is written only when a letter matches.
std::optional<InputEvent::Kind> KindOf(const std::string& letter, bool& stopped) {
  for (const auto& k : kKindLetters)
    for (bool s : {false, true})
      if (letter.size() == 1 && letter[0] == LetterOf(k.kind, s)) {
        stopped = s;
        return k.kind;
      }
  return std::nullopt;
}

/// Each input as "steps-since-the-last kind name value": the steps between
/// presses are few digits, so an innings of a few thousand presses stays
/// a few tens of kilobytes.
std::string EncodePresses(const std::vector<InningsReplay::Press>& presses) {
  std::ostringstream out;
  std::uint64_t last = 0;
  for (const auto& p : presses) {
    if (&p != &presses.front()) out << ';';
    // A mouse input has its button number in the name's place. Names must be non-empty and hold no
    // white space or ';', since the decoder splits on those.
    const std::string name = p.event.kind == InputEvent::Kind::Mouse ? std::to_string(p.event.button) : p.event.name;
    char value[32];
    auto end = std::to_chars(value, value + sizeof value, p.event.value).ptr;  // shortest form that reads back exactly
    // Presses at steps 10, 10 and 25 are written with 10, 0 and 15. A key X pressed at step 10
    // with value 1 reads "10 K X 1".
    out << (p.step - last) << ' ' << LetterOf(p.event.kind, p.stopped) << ' ' << name << ' ' << std::string(value, end);
    last = p.step;
  }
  return out.str();
}

bool DecodePresses(const std::string& text, std::vector<InningsReplay::Press>& out, std::string* why) {
  std::istringstream items(text);
  std::string item;
  std::uint64_t step = 0;
  // An empty text has no items, so it decodes to no presses and succeeds.
  while (std::getline(items, item, ';')) {
    std::istringstream fields(item);
    std::uint64_t delta = 0;
    std::string letter, name, value, extra;
    // Exactly four fields are accepted; reading a fifth successfully is also an error. Messages
    // count inputs from 1, hence the size plus one.
    if (!(fields >> delta >> letter >> name >> value) || (fields >> extra)) {
      *why = "input " + std::to_string(out.size() + 1) + " is not 'steps kind name value': '" + item + "'";
      return false;
    }
    InningsReplay::Press p;
    const auto kind = KindOf(letter, p.stopped);
    float v = 0.0f;
    const auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
    // The number must use up the whole field, so "1.5x" is refused even though it starts with a
    // valid value.
    if (!kind || ec != std::errc() || ptr != value.data() + value.size()) {
      *why = "input " + std::to_string(out.size() + 1) + " has an unknown kind or value: '" + item + "'";
      return false;
    }
    // Adds the gaps up again: 10, 0 and 15 give back steps 10, 10 and 25.
    step += delta;
    p.step = step;
    p.event.kind = *kind;
    p.event.value = v;
    if (*kind == InputEvent::Kind::Mouse) {
      const auto [bp, bec] = std::from_chars(name.data(), name.data() + name.size(), p.event.button);
      if (bec != std::errc() || bp != name.data() + name.size() || p.event.button < 0 || p.event.button > 2) {
        *why = "input " + std::to_string(out.size() + 1) + " names no mouse button: '" + item + "'";
        return false;
      }
    } else {
      p.event.name = name;
    }
    out.push_back(std::move(p));
  }
  return true;
}

}  // namespace

std::string InningsReplay::ToJson() const {
  // The seed is written as text, and FromJson accepts it only in that form.
  nlohmann::json doc = {
      {"replay", kVersion}, {"seed", std::to_string(seed)},
      {"table", table},     {"format", format},
      {"target", target},   {"team", teamSlot},
      {"number", number},   {"inputs", EncodePresses(presses)},
  };
  return doc.dump();
}

// `why` must point to a string, as it is written on failure without a null check.
std::optional<InningsReplay> InningsReplay::FromJson(const std::string& text, std::string* why) {
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!doc.is_object()) {
    *why = "it is not a JSON object";
    return std::nullopt;
  }
  if (!doc.contains("replay") || !doc["replay"].is_number_integer() || doc["replay"].get<int>() != kVersion) {
    *why = "it is not an innings replay of this version (\"replay\": " + std::to_string(kVersion) + ")";
    return std::nullopt;
  }
  const auto text_of = [&doc](const char* key) -> const std::string* {
    auto it = doc.find(key);
    // The pointer refers to text inside `doc`, so it is good only while `doc` lives; the table and
    // format are copied into the result below.
    return it != doc.end() && it->is_string() ? it->get_ptr<const std::string*>() : nullptr;
  };
  const auto int_of = [&doc](const char* key, int lo, int hi, int& out) {
    auto it = doc.find(key);
    if (it == doc.end() || !it->is_number_integer()) return false;
    // Read wide and range-checked before narrowing: 4294967297 is refused here, where a 32-bit int
    // could have turned it into 1.
    const auto n = it->get<long long>();
    if (n < lo || n > hi) return false;
    out = static_cast<int>(n);
    return true;
  };
  InningsReplay r;
  const std::string* seed = text_of("seed");
  const std::string* table = text_of("table");
  const std::string* format = text_of("format");
  const std::string* inputs = text_of("inputs");
  char* end = nullptr;
  if (seed) r.seed = std::strtoull(seed->c_str(), &end, 10);
  // `end` is set only if there is a seed, so that test must come first. An empty text would also
  // end at '\0', and strtoull would wrap "-5" to a huge number, so both have their own test.
  if (!seed || seed->empty() || *end != '\0' || (*seed)[0] == '-') {
    *why = "its \"seed\" is not a number in quotes";
    return std::nullopt;
  }
  if (!table || table->empty() || !format || (*format != "T20" && *format != "ODI")) {
    *why = "it names no table, or a format other than T20 or ODI";
    return std::nullopt;
  }
  if (!int_of("target", 1, 9999, r.target) || !int_of("team", 1, 8, r.teamSlot) ||
      !int_of("number", 1, 100000, r.number)) {
    *why = "its \"target\" (1-9999), \"team\" (1-8) or \"number\" is missing or out of range";
    return std::nullopt;
  }
  if (!inputs) {
    *why = "it has no \"inputs\" text";
    return std::nullopt;
  }
  r.table = *table;
  r.format = *format;
  // The decoder has already filled in `why`; presses read before the bad one are dropped with `r`.
  if (!DecodePresses(*inputs, r.presses, why)) return std::nullopt;
  return r;
}

}  // namespace fc
