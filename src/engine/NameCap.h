#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/PrefsStore.h"

namespace fc {

/// The longest team or batsman name the game keeps, in characters (UTF-8
/// sequences, not bytes): twice the longest preset name, and still a line
/// on the narrowest screen. A name from the feed, typed into the editor or
/// read back from the store is cut to it where it enters, so no screen,
/// list or save ever holds a name of a million characters.
inline constexpr std::size_t kNameMaxChars = 40;

/// The byte length of the first `maxChars` characters of `text` (all of it
/// when shorter). A character is a byte with the continuation bytes
/// (10xxxxxx) that follow it, so a cut never falls inside one.
inline std::size_t NameCutAt(std::string_view text, std::size_t maxChars = kNameMaxChars) {
  std::size_t chars = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool continuation = (static_cast<unsigned char>(text[i]) & 0xC0u) == 0x80u;
    if (continuation && i > 0) continue;
    if (chars == maxChars) return i;
    ++chars;
  }
  return text.size();
}

/// `text` cut to the name cap (see above).
inline std::string CapName(std::string_view text) { return std::string(text.substr(0, NameCutAt(text))); }

/// A name read back from the store, cut to the name cap: the store keeps
/// any text byte for byte, so one saved by an older version, or by hand,
/// can be of any length.
inline std::string ReadName(const PrefsStore& prefs, const std::string& key) {
  std::string name = prefs.GetString(key);
  name.resize(NameCutAt(name));
  return name;
}

}  // namespace fc
