#pragma once

#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>
#include <cstdint>

namespace fc {

/// Replaces a file whole: the bytes go to a fresh temporary file made
/// beside it (`mkstemp`: a new name, created exclusively, never through a
/// link someone planted), every write and the close are checked, and only
/// then is it renamed over the target, so a reader never sees half a file
/// and a failed write leaves the old one whole. Only a regular file is
/// replaced: a path that holds a link, a fifo, a device or a folder is
/// refused untouched. On any failure the temporary file is removed and
/// `error` says why.
class FileReplace {
 public:
  static bool Write(const std::string& path, std::string_view bytes, mode_t mode, std::string* error);
  /// Encodes `rgb` (8-bit RGB, top row first) as PNG and writes it so.
  static bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgb,
                       mode_t mode, std::string* error);
};

}  // namespace fc
