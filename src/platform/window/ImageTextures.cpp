/*
 * Keeps one OpenGL texture per widget id and uploads pixels only when the picture or its version
 * differs from what was last uploaded. An unusable picture frees the widget's texture, and the
 * destructor frees the rest.
 */
#include "platform/window/ImageTextures.h"

#include "engine/Ui.h"
#include "platform/window/GlApi.h"

namespace fc {

ImageTextures::~ImageTextures() {
  for (auto& [id, e] : entries_)
    if (e.texture) glDeleteTextures(1, &e.texture);
}

unsigned ImageTextures::Get(const std::string& id, const std::shared_ptr<Image>& image) {
  // Four bytes a pixel: a 2 by 3 picture needs at least 24, or the upload would read past the end.
  const bool usable = image && image->width > 0 && image->height > 0 &&
                      image->rgba.size() >= static_cast<std::size_t>(image->width) * image->height * 4;
  auto it = entries_.find(id);
  if (!usable) {
    if (it != entries_.end()) {
      if (it->second.texture) glDeleteTextures(1, &it->second.texture);
      entries_.erase(it);
    }
    return 0;
  }
  Entry& e = entries_[id];
  // A picture that has been freed locks to null, which cannot equal the non-null `image` here.
  if (e.texture && e.image.lock() == image && e.version == image->version) return e.texture;
  if (!e.texture) glGenTextures(1, &e.texture);
  glBindTexture(GL_TEXTURE_2D, e.texture);
  // No mipmaps are uploaded, and OpenGL's default minifying filter would need them.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image->width, image->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               image->rgba.data());
  glBindTexture(GL_TEXTURE_2D, 0);
  e.image = image;
  e.version = image->version;
  return e.texture;
}

}  // namespace fc
