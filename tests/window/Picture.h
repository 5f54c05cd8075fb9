#pragma once

#include <set>
#include <string>
#include <vector>

#include <stb/stb_image.h>

namespace fc::test {

/// A screenshot read back from its PNG file, for checks that it is drawn.
struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;

  /// Reads a PNG; an empty picture when the file is missing or unreadable.
  static Picture Load(const std::string& path) {
    Picture pic;
    int channels = 0;
    unsigned char* data = stbi_load(path.c_str(), &pic.width, &pic.height, &channels, 3);
    if (data) {
      pic.rgb.assign(data, data + static_cast<std::size_t>(pic.width) * pic.height * 3);
      stbi_image_free(data);
    }
    return pic;
  }

  /// The share of pixels that differ from those of a picture of the same
  /// size (1 when the sizes differ), in the rows [top, bottom) given as
  /// fractions of the height.
  double ShareDifferentFrom(const Picture& other, float top = 0.0f, float bottom = 1.0f) const {
    if (other.rgb.size() != rgb.size() || rgb.empty()) return 1.0;
    const std::size_t row = static_cast<std::size_t>(width) * 3;
    const std::size_t from = static_cast<std::size_t>(top * static_cast<float>(height)) * row;
    const std::size_t to = static_cast<std::size_t>(bottom * static_cast<float>(height)) * row;
    std::size_t differ = 0;
    for (std::size_t i = from; i < to; i += 3)
      if (rgb[i] != other.rgb[i] || rgb[i + 1] != other.rgb[i + 1] || rgb[i + 2] != other.rgb[i + 2]) ++differ;
    return to > from ? static_cast<double>(differ) / static_cast<double>((to - from) / 3) : 0.0;
  }

  /// Distinct colours in the rows [top, bottom) given as fractions of the height.
  std::size_t Colours(float top, float bottom) const {
    std::set<unsigned> seen;
    const int y0 = static_cast<int>(top * static_cast<float>(height));
    const int y1 = static_cast<int>(bottom * static_cast<float>(height));
    for (int y = y0; y < y1; ++y)
      for (int x = 0; x < width; ++x) {
        const unsigned char* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
        seen.insert(static_cast<unsigned>(p[0]) << 16 | static_cast<unsigned>(p[1]) << 8 | p[2]);
      }
    return seen.size();
  }
};

}  // namespace fc::test
