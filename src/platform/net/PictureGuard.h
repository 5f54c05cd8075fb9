#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fc {

/// Checks of a downloaded picture's bytes made before it is decoded, for
/// what the decoder itself cannot bound: a PNG whose image data unpacks to
/// far more than its size needs (a "decompression bomb": 2 MiB that unpack
/// to gigabytes the decoder would hold), and a JPEG of so many scans that
/// decoding it takes minutes. Each check stops early once `abandon` is set.
class PictureGuard {
 public:
  /// A JPEG of more scans than this is refused (a progressive picture has
  /// about ten; each scan goes over the whole picture).
  static constexpr int kMaxJpegScans = 100;

  /// The size a PNG's header gives; false when the bytes are not a PNG
  /// with a readable header.
  static bool PngSize(std::string_view bytes, std::int64_t* width, std::int64_t* height);
  /// False, with the reason in `error`, when the image data of a PNG
  /// unpacks to more bytes than the size in its header needs. Bytes that
  /// are not a PNG, and damaged data, pass (the decoder says what is wrong).
  static bool PngUnpacksToItsSize(std::string_view bytes, const std::atomic<bool>* abandon, std::string* error);
  /// False, with the reason in `error`, when a JPEG holds more than
  /// `kMaxJpegScans` scans or a Huffman table of more codes than a table
  /// holds (the decoder would write past its own table). Bytes that are
  /// not a JPEG pass.
  static bool JpegScansFew(std::string_view bytes, const std::atomic<bool>* abandon, std::string* error);
};

}  // namespace fc
