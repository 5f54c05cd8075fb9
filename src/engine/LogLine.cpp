#include "engine/LogLine.h"

namespace fc {

namespace {

constexpr char kHex[] = "0123456789abcdef";

void Hex(std::string& out, unsigned char c) {
  out += "\\x";
  out += kHex[c >> 4];
  out += kHex[c & 15];
}

/// The length of the well-formed UTF-8 sequence at `at`, or 0.
std::size_t Utf8Length(std::string_view s, std::size_t at) {
  const auto c = static_cast<unsigned char>(s[at]);
  const std::size_t n = c >= 0xf0 && c <= 0xf4 ? 4 : c >= 0xe0 ? 3 : c >= 0xc2 && c < 0xe0 ? 2 : 0;
  if (n == 0 || at + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(s[at + k]) & 0xc0) != 0x80) return 0;
  return n;
}

}  // namespace

bool LogLine::IsUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      ++i;
      continue;
    }
    const std::size_t n = Utf8Length(text, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

std::string LogLine::Clean(std::string_view line) { return EscapeControls(MaskCredentials(line)); }

std::string LogLine::MaskCredentials(std::string_view line) {
  std::string out;
  out.reserve(line.size());
  std::size_t from = 0;
  for (std::size_t scheme = line.find("://"); scheme != std::string_view::npos; scheme = line.find("://", scheme + 3)) {
    const std::size_t hostStart = scheme + 3;
    if (hostStart < from) continue;
    std::size_t hostEnd = hostStart;
    while (hostEnd < line.size() && std::string_view("/?# \t\r\n\"'<>").find(line[hostEnd]) == std::string_view::npos)
      ++hostEnd;
    const std::size_t at = line.substr(hostStart, hostEnd - hostStart).rfind('@');
    if (at == std::string_view::npos) continue;
    out.append(line.substr(from, hostStart - from));
    out += "***";
    from = hostStart + at;  // from the '@' on
  }
  out.append(line.substr(from));
  return out;
}

std::string LogLine::EscapeControls(std::string_view line) {
  std::string out;
  out.reserve(line.size());
  for (std::size_t i = 0; i < line.size();) {
    const auto c = static_cast<unsigned char>(line[i]);
    if (c >= 0x20 && c < 0x7f) {
      out += static_cast<char>(c);
      ++i;
      continue;
    }
    if (c >= 0x80) {
      const std::size_t n = Utf8Length(line, i);
      // U+0080 to U+009F: the C1 controls, which terminals obey too.
      if (n == 2 && c == 0xc2 && static_cast<unsigned char>(line[i + 1]) < 0xa0) {
        out += "\\u00";
        out += kHex[(static_cast<unsigned char>(line[i + 1]) >> 4) & 15];
        out += kHex[static_cast<unsigned char>(line[i + 1]) & 15];
      } else if (n > 0) {
        out.append(line.substr(i, n));
      } else {
        Hex(out, c);
        ++i;
        continue;
      }
      i += n;
      continue;
    }
    switch (c) {
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case 0x1b: out += "\\e"; break;
      default: Hex(out, c);
    }
    ++i;
  }
  return out;
}

}  // namespace fc
