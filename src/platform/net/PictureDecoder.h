#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace fc {

struct Image;

/// Decodes a downloaded picture (PNG or JPEG) into 8-bit RGBA, top row
/// first. The size is read from the header before any pixel is decoded:
/// a picture wider or taller than `maxSide` is refused without decoding it.
class PictureDecoder {
 public:
  explicit PictureDecoder(int maxSide, bool keepPixels = true) : maxSide_(maxSide), keepPixels_(keepPixels) {}

  /// The picture, or null with the reason in `error`. Without `keepPixels`
  /// the picture is still decoded in full (so a broken one is found) but
  /// only its size is kept.
  std::shared_ptr<Image> Decode(std::string_view bytes, std::string* error) const;

 private:
  int maxSide_;
  bool keepPixels_;
};

}  // namespace fc
