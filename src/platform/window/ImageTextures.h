#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

namespace fc {

struct Image;

/// Textures of the raw-image widgets, one per widget id, uploaded again
/// when the widget gets another picture or its picture's `version` moves on.
/// Needs a current GL context.
class ImageTextures {
 public:
  ImageTextures() = default;
  ImageTextures(const ImageTextures&) = delete;
  ImageTextures& operator=(const ImageTextures&) = delete;
  ~ImageTextures();

  /// The texture for widget `id` showing `image`; 0 when there is no
  /// picture or its pixels do not match its size (nothing is drawn then).
  unsigned Get(const std::string& id, const std::shared_ptr<Image>& image);

 private:
  struct Entry {
    unsigned texture = 0;
    std::weak_ptr<const Image> image;  // never mistaken for a new picture at the same address
    std::uint64_t version = 0;
  };
  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace fc
