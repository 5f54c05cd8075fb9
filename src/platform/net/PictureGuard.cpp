#include "platform/net/PictureGuard.h"

#include <zlib.h>

#include <array>

namespace fc {

namespace {

constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

std::uint32_t Big32(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

const unsigned char* At(std::string_view bytes, std::size_t at) {
  return reinterpret_cast<const unsigned char*>(bytes.data() + at);
}

bool IsPng(std::string_view bytes) {
  return bytes.size() >= 8 + 8 + 13 &&
         bytes.compare(0, 8, std::string_view(reinterpret_cast<const char*>(kPngSignature), 8)) == 0 &&
         bytes.compare(12, 4, "IHDR") == 0;
}

/// The bytes of unpacked image data a PNG of this header holds: a filter
/// byte and the packed pixels of each row, of each of the seven passes
/// when interlaced. 0 for a colour type that does not exist.
std::uint64_t UnpackedSize(std::uint64_t w, std::uint64_t h, int depth, int colourType, bool interlaced) {
  static constexpr std::array<int, 7> kChannels = {1, 0, 3, 1, 2, 0, 4};  // by colour type
  if (colourType < 0 || colourType >= static_cast<int>(kChannels.size()) || kChannels[colourType] == 0) return 0;
  const std::uint64_t bits = static_cast<std::uint64_t>(kChannels[colourType]) * static_cast<std::uint64_t>(depth);
  auto rows = [bits](std::uint64_t pw, std::uint64_t ph) { return pw == 0 ? 0 : ph * (1 + (pw * bits + 7) / 8); };
  if (!interlaced) return rows(w, h);
  struct Pass {
    std::uint64_t x, y, dx, dy;
  };
  static constexpr std::array<Pass, 7> kPasses = {
      {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}};
  std::uint64_t total = 0;
  for (const Pass& p : kPasses) {
    const std::uint64_t pw = w > p.x ? (w - p.x + p.dx - 1) / p.dx : 0;
    const std::uint64_t ph = h > p.y ? (h - p.y + p.dy - 1) / p.dy : 0;
    total += rows(pw, ph);
  }
  return total;
}

bool Abandoned(const std::atomic<bool>* abandon) { return abandon != nullptr && abandon->load(); }

/// Whether each Huffman table of a JPEG's table segment lists at most the
/// 256 codes a table can hold. The decoder writes one entry a listed code
/// into a table of 257, so an overfull count writes past its end. Like the
/// decoder, this reads each table's 17 bytes of counts even where they run
/// past the segment's stated length (`declared`), up to the file's end.
bool HuffmanTablesFit(const unsigned char* segment, std::size_t available, std::size_t declared) {
  std::size_t at = 0;
  for (long left = static_cast<long>(declared); left > 0 && at + 17 <= available;) {
    unsigned codes = 0;
    for (std::size_t i = 1; i <= 16; ++i) codes += segment[at + i];
    if (codes > 256) return false;
    at += 17 + codes;
    left -= 17 + static_cast<long>(codes);
  }
  return true;
}

/// The Huffman tables a JPEG has defined so far, by class (0 DC, 1 AC) and
/// number. The decoder keeps its tables in memory it never clears, so a scan
/// that uses a table no segment defined decodes with whatever that memory
/// held.
struct HuffmanTablesSeen {
  std::array<std::array<bool, 4>, 2> defined{};

  /// Notes the tables a table segment defines (read as `HuffmanTablesFit`
  /// reads them).
  void Define(const unsigned char* segment, std::size_t available, std::size_t declared) {
    std::size_t at = 0;
    for (long left = static_cast<long>(declared); left > 0 && at + 17 <= available;) {
      const unsigned kind = segment[at] >> 4, number = segment[at] & 15;
      if (kind <= 1 && number <= 3) defined[kind][number] = true;
      unsigned codes = 0;
      for (std::size_t i = 1; i <= 16; ++i) codes += segment[at + i];
      at += 17 + codes;
      left -= 17 + static_cast<long>(codes);
    }
  }

  /// Whether the scan whose header is `segment` (after its length) uses only
  /// tables defined before it. A baseline scan decodes with both of its
  /// tables; a progressive one with the DC table in its first DC pass and the
  /// AC table in its AC passes. Numbers the decoder refuses are left to it.
  bool CoverScan(const unsigned char* segment, std::size_t available, bool progressive) const {
    if (available < 1) return true;
    const std::size_t parts = segment[0];
    if (available < 1 + 2 * parts + 3) return true;
    const unsigned first = segment[1 + 2 * parts], last = segment[2 + 2 * parts];
    const unsigned refining = segment[3 + 2 * parts] >> 4;
    const bool dc = !progressive || (first == 0 && refining == 0), ac = !progressive || last > 0;
    for (std::size_t i = 0; i < parts; ++i) {
      const unsigned dcTable = segment[2 + 2 * i] >> 4, acTable = segment[2 + 2 * i] & 15;
      if (dc && dcTable <= 3 && !defined[0][dcTable]) return false;
      if (ac && acTable <= 3 && !defined[1][acTable]) return false;
    }
    return true;
  }
};

}  // namespace

bool PictureGuard::PngSize(std::string_view bytes, std::int64_t* width, std::int64_t* height) {
  if (!IsPng(bytes)) return false;
  *width = Big32(At(bytes, 16));
  *height = Big32(At(bytes, 20));
  return true;
}

bool PictureGuard::PngUnpacksToItsSize(std::string_view bytes, const std::atomic<bool>* abandon, std::string* error) {
  if (!IsPng(bytes)) return true;
  const std::uint64_t w = Big32(At(bytes, 16)), h = Big32(At(bytes, 20));
  const std::uint64_t needed = UnpackedSize(w, h, *At(bytes, 24), *At(bytes, 25), *At(bytes, 28) != 0);
  if (needed == 0) return true;  // a header the decoder refuses itself
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return true;
  std::array<unsigned char, 1 << 16> scratch;
  std::uint64_t unpacked = 0;
  bool ended = false, overflow = false;
  for (std::size_t at = 8; !ended && !overflow && at + 8 <= bytes.size();) {
    const std::size_t length = Big32(At(bytes, at));
    if (length > bytes.size() - at - 8) break;
    const std::string_view type = bytes.substr(at + 4, 4);
    if (type == "IEND") break;
    if (type == "IDAT") {
      z.next_in = const_cast<unsigned char*>(At(bytes, at + 8));
      z.avail_in = static_cast<uInt>(length);
      while (z.avail_in > 0 && !ended && !overflow) {
        if (Abandoned(abandon)) break;
        z.next_out = scratch.data();
        z.avail_out = static_cast<uInt>(scratch.size());
        const int rc = inflate(&z, Z_NO_FLUSH);
        unpacked += scratch.size() - z.avail_out;
        overflow = unpacked > needed;
        if (rc == Z_STREAM_END) ended = true;
        if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR) ended = true;  // damaged: the decoder says so
      }
      if (Abandoned(abandon)) break;
    }
    at += 8 + length + 4;
  }
  inflateEnd(&z);
  if (!overflow) return true;
  *error = "the picture's data unpacks to more than its " + std::to_string(w) + "x" + std::to_string(h) +
           " size needs (" + std::to_string(needed) + " bytes): refused before decoding";
  return false;
}

bool PictureGuard::JpegScansFew(std::string_view bytes, const std::atomic<bool>* abandon, std::string* error) {
  // The decoder takes any run of fill bytes before the start marker.
  std::size_t at = 0;
  while (at < bytes.size() && *At(bytes, at) == 0xff) ++at;
  if (at == 0 || at + 2 > bytes.size() || *At(bytes, at) != 0xd8) return true;
  ++at;
  int scans = 0;
  bool progressive = false;
  HuffmanTablesSeen tables;
  while (at + 1 < bytes.size()) {
    if (*At(bytes, at) != 0xff) {
      ++at;  // the decoder skips bytes between segments to the next marker, and so does this walk
      continue;
    }
    const unsigned marker = *At(bytes, at + 1);
    at += 2;
    if (marker == 0xff) {
      --at;  // fill byte
      continue;
    }
    if (marker == 0xd9) return true;  // the end
    if (marker == 0xd8 || marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) continue;
    if (at + 2 > bytes.size()) return true;
    const std::size_t length = (std::size_t{*At(bytes, at)} << 8) | *At(bytes, at + 1);
    if (length < 2) return true;
    if (marker == 0xc4 && !HuffmanTablesFit(At(bytes, at + 2), bytes.size() - at - 2, length - 2)) {
      *error = "the picture's Huffman table lists more than 256 codes: refused before decoding";
      return false;
    }
    if (marker == 0xc4) tables.Define(At(bytes, at + 2), bytes.size() - at - 2, length - 2);
    if (marker == 0xc2) progressive = true;
    if (marker == 0xda && !tables.CoverScan(At(bytes, at + 2), bytes.size() - at - 2, progressive)) {
      *error = "the picture's scan uses a Huffman table it never defines: refused before decoding";
      return false;
    }
    at += length;
    if (marker != 0xda) continue;
    if (++scans > kMaxJpegScans) {
      *error = "the picture is made of more than " + std::to_string(kMaxJpegScans) +
               " scans, too many to decode in reasonable time";
      return false;
    }
    if (Abandoned(abandon)) return true;
    // The scan's coded data runs to the next marker that is neither a
    // stuffed 0xff nor a restart.
    while (at + 1 < bytes.size()) {
      if (*At(bytes, at) == 0xff) {
        const unsigned next = *At(bytes, at + 1);
        if (next != 0x00 && next != 0xff && !(next >= 0xd0 && next <= 0xd7)) break;
      }
      ++at;
    }
  }
  return true;
}

}  // namespace fc
