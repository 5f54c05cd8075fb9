#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <string_view>

namespace fc {

struct Image;

/// Decodes a downloaded picture (PNG or JPEG) into 8-bit RGBA, top row
/// first. The size is read from the header before any pixel is decoded:
/// a picture wider or taller than `maxSide` is refused without decoding it,
/// and so is one whose data unpacks to more than that size needs, or a JPEG
/// of too many scans (`PictureGuard`). A decode stops when it has taken
/// `kMaxCpuSeconds` of processor time, or as soon as `abandon` is set.
class PictureDecoder {
 public:
  static constexpr double kMaxCpuSeconds = 5.0;

  explicit PictureDecoder(int maxSide, bool keepPixels = true) : maxSide_(maxSide), keepPixels_(keepPixels) {}

  /// The picture, or null with the reason in `error`. Without `keepPixels`
  /// the picture is still decoded in full (so a broken one is found) but
  /// only its size is kept.
  std::shared_ptr<Image> Decode(std::string_view bytes, std::string* error,
                                const std::atomic<bool>* abandon = nullptr) const;

 private:
  int maxSide_;
  bool keepPixels_;
};

}  // namespace fc
