#pragma once

#include "engine/Services.h"

namespace fc {

/// Writes PNG files, readable by this user only, the way `FileReplace`
/// does: whole or not at all, never through a planted link. A missing
/// folder is made (for this user only, as `DataDir::Create` makes it).
class PngImageWriter : public ImageWriter {
 public:
  bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgb,
                std::string* error) override;
};

}  // namespace fc
