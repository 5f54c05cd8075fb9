#pragma once

#include "engine/Services.h"

namespace fc {

/// Writes PNG files with stb_image_write. The picture goes to a temporary
/// file beside the target first and is then renamed over it, so a reader
/// never sees half a picture and a failed write leaves the last one whole.
class PngImageWriter : public ImageWriter {
 public:
  bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgb,
                std::string* error) override;
};

}  // namespace fc
