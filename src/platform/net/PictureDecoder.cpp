#include "platform/net/PictureDecoder.h"

#include <time.h>

#include <algorithm>
#include <climits>
#include <cstring>

#include "engine/Ui.h"
#include "platform/net/PictureGuard.h"

// The decoder is compiled here, private to this file, with the formats we
// accept. The size limit is ours: the header is read first, and a picture
// over the limit is never decoded.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_NO_HDR
#define STBI_NO_LINEAR
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#endif
#include <stb/stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace fc {

namespace {

/// True when every chunk of a PNG file lies within the file (and no image
/// data chunk is empty). The decoder
/// makes room for a chunk's data from its announced length before it reads
/// it, so an 85-byte file announcing a 2 GiB chunk would claim 2 GiB of
/// memory (found by fuzzing); a chunk cannot be longer than what is left.
bool PngChunksFit(std::string_view bytes) {
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (bytes.size() < 8 || bytes.compare(0, 8, std::string_view(reinterpret_cast<const char*>(kSignature), 8)) != 0)
    return true;  // not a PNG: the JPEG decoder reads as it goes
  std::size_t at = 8;
  while (at + 8 <= bytes.size()) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    const std::size_t length = (std::size_t{p[0]} << 24) | (std::size_t{p[1]} << 16) | (std::size_t{p[2]} << 8) | p[3];
    const std::size_t left = bytes.size() - at - 8;  // after the length and the type
    if (length > left) return false;
    const std::string_view type(bytes.data() + at + 4, 4);
    // An empty image-data chunk makes the decoder copy from no buffer at all.
    if (type == "IDAT" && length == 0) return false;
    if (type == "IEND") return true;
    at += 8 + length + 4;  // length, type, data, check sum
  }
  return true;
}

double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

/// The picture's bytes as the decoder reads them, a little at a time: the
/// read that finds the decode over its time, or abandoned, ends the
/// picture there, and the decoder stops at the missing data.
struct Reader {
  std::string_view bytes;
  std::size_t at = 0;
  const std::atomic<bool>* abandon = nullptr;
  double deadline = 0;
  bool stopped = false;
  int reads = 0;

  bool Stop() {
    if (stopped) return true;
    // The processor clock costs a system call: look every few reads.
    stopped = (abandon != nullptr && abandon->load()) || (++reads % 64 == 0 && ThreadCpuSeconds() > deadline);
    return stopped;
  }
  static int Read(void* user, char* data, int size) {
    auto* r = static_cast<Reader*>(user);
    if (r->Stop()) return 0;
    const std::size_t n = std::min(static_cast<std::size_t>(size), r->bytes.size() - r->at);
    std::memcpy(data, r->bytes.data() + r->at, n);
    r->at += n;
    return static_cast<int>(n);
  }
  static void Skip(void* user, int n) {
    auto* r = static_cast<Reader*>(user);
    if (n < 0) {
      r->at -= std::min(r->at, static_cast<std::size_t>(-n));
    } else {
      r->at += std::min(r->bytes.size() - r->at, static_cast<std::size_t>(n));
    }
  }
  static int Eof(void* user) {
    auto* r = static_cast<Reader*>(user);
    return r->stopped || r->at >= r->bytes.size() ? 1 : 0;
  }
};

}  // namespace

std::shared_ptr<Image> PictureDecoder::Decode(std::string_view bytes, std::string* error,
                                              const std::atomic<bool>* abandon) const {
  if (bytes.empty()) {
    *error = "the answer is empty, not a picture";
    return nullptr;
  }
  if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
    *error = "the picture is too large";
    return nullptr;
  }
  if (!PngChunksFit(bytes)) {
    *error = "the picture is damaged (a part of it runs past its end)";
    return nullptr;
  }
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int length = static_cast<int>(bytes.size());
  const std::string limit = std::to_string(maxSide_) + "x" + std::to_string(maxSide_);
  // A PNG too large for the decoder's own count fails its header check; its
  // size, read here, is the real reason.
  if (std::int64_t pw = 0, ph = 0; PictureGuard::PngSize(bytes, &pw, &ph) && (pw > maxSide_ || ph > maxSide_)) {
    *error = "the picture is " + std::to_string(pw) + "x" + std::to_string(ph) + ", larger than " + limit;
    return nullptr;
  }
  // Before the decoder reads even the header: reading a JPEG's header
  // already builds its Huffman tables.
  if (!PictureGuard::PngUnpacksToItsSize(bytes, abandon, error) || !PictureGuard::JpegScansFew(bytes, abandon, error))
    return nullptr;
  int w = 0, h = 0, channels = 0;
  if (!stbi_info_from_memory(data, length, &w, &h, &channels)) {
    *error = "the answer is not a PNG or JPEG picture";
    return nullptr;
  }
  if (w <= 0 || h <= 0 || w > maxSide_ || h > maxSide_) {
    *error = "the picture is " + std::to_string(w) + "x" + std::to_string(h) + ", larger than " + limit;
    return nullptr;
  }
  const int headerW = w, headerH = h;
  Reader reader{bytes, 0, abandon, ThreadCpuSeconds() + kMaxCpuSeconds};
  const stbi_io_callbacks callbacks{&Reader::Read, &Reader::Skip, &Reader::Eof};
  stbi_uc* pixels = stbi_load_from_callbacks(&callbacks, &reader, &w, &h, &channels, 4);
  if (reader.stopped) {
    stbi_image_free(pixels);
    *error = abandon != nullptr && abandon->load()
                 ? "the decoding was abandoned (the program is quitting)"
                 : "the picture takes more than " + std::to_string(static_cast<int>(kMaxCpuSeconds)) +
                       " s to decode: refused";
    return nullptr;
  }
  if (!pixels) {
    const char* why = stbi_failure_reason();
    *error = std::string("the picture cannot be decoded (") + (why ? why : "unknown") + ")";
    return nullptr;
  }
  if (w != headerW || h != headerH) {  // the decoder read another size than the header said
    stbi_image_free(pixels);
    *error = "the picture's size is not what its header says";
    return nullptr;
  }
  auto image = std::make_shared<Image>();
  image->width = w;
  image->height = h;
  if (keepPixels_) {
    const std::size_t size = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4u;
    image->rgba.assign(pixels, pixels + size);
  }
  stbi_image_free(pixels);
  return image;
}

}  // namespace fc
