#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace fc {

/// The font files the screens draw with, each read once for the run (the
/// atlas is made again when the window's scale changes or a text asks for
/// new characters) and asked which characters it has, as the atlas's
/// builder asks (a glyph index other than 0).
class FontFiles {
 public:
  FontFiles();
  ~FontFiles();
  FontFiles(FontFiles&&) noexcept;
  FontFiles& operator=(FontFiles&&) noexcept;

  /// The bytes of the font file `path`, read on the first call; null when
  /// it cannot be read or is no font. They stay in place as long as this
  /// object lives (the atlas borrows them).
  std::vector<unsigned char>* Bytes(const std::string& path);
  /// True when the font file `path` has a glyph for `codepoint`.
  bool Has(const std::string& path, unsigned int codepoint);

 private:
  struct Font;
  Font* Load(const std::string& path);

  std::map<std::string, std::unique_ptr<Font>> fonts_;
};

}  // namespace fc
