#include "platform/net/PictureDecoder.h"

#include <climits>

#include "engine/Ui.h"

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

std::shared_ptr<Image> PictureDecoder::Decode(std::string_view bytes, std::string* error) const {
  if (bytes.empty()) {
    *error = "the answer is empty, not a picture";
    return nullptr;
  }
  if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
    *error = "the picture is too large";
    return nullptr;
  }
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int length = static_cast<int>(bytes.size());
  const std::string limit = std::to_string(maxSide_) + "x" + std::to_string(maxSide_);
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
  stbi_uc* pixels = stbi_load_from_memory(data, length, &w, &h, &channels, 4);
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
