/*
 * Loads font files on demand and answers questions about their glyphs through stb_truetype. Both
 * public queries go through one loader, which reads and parses a path the first time it is asked
 * for and keeps the outcome, good or bad, in a map shared by later calls.
 */
#include "platform/window/FontFiles.h"

#include <fstream>

#include <stb_truetype.h>

namespace fc {

// `info` keeps a pointer into `bytes`, so `bytes` must not be resized or replaced once the font is
// initialised.
struct FontFiles::Font {
  std::vector<unsigned char> bytes;
  stbtt_fontinfo info{};
  bool ok = false;
};

// Defaulted here, where Font is a complete type, because the map's unique_ptr needs that to delete
// it.
FontFiles::FontFiles() = default;
FontFiles::~FontFiles() = default;
FontFiles::FontFiles(FontFiles&&) noexcept = default;
FontFiles& FontFiles::operator=(FontFiles&&) noexcept = default;

FontFiles::Font* FontFiles::Load(const std::string& path) {
  // A file that failed stays in the map with `ok` false, so it is not read again.
  auto [it, added] = fonts_.try_emplace(path);
  if (added) {
    it->second = std::make_unique<Font>();
    Font& f = *it->second;
    // In one read: a font is most of a megabyte.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    // Opened at its end, the stream's position is the file's size.
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    if (size > 0) {
      f.bytes.resize(static_cast<std::size_t>(size));
      in.seekg(0);
      if (!in.read(reinterpret_cast<char*>(f.bytes.data()), size)) f.bytes.clear();
    }
    const int offset = f.bytes.empty() ? -1 : stbtt_GetFontOffsetForIndex(f.bytes.data(), 0);
    f.ok = offset >= 0 && stbtt_InitFont(&f.info, f.bytes.data(), offset) != 0;
  }
  return it->second->ok ? it->second.get() : nullptr;
}

std::vector<unsigned char>* FontFiles::Bytes(const std::string& path) {
  Font* f = Load(path);
  return f ? &f->bytes : nullptr;
}

bool FontFiles::Has(const std::string& path, unsigned int codepoint) {
  Font* f = Load(path);
  return f && stbtt_FindGlyphIndex(&f->info, static_cast<int>(codepoint)) != 0;
}

}  // namespace fc
