/*
 * Takes a frame from the table's drawing to the window, by way of off-screen pictures where
 * needed, and composes the last frame again for reading back. Ensure comes first and settles the
 * sizes and the route; a frame with the table then runs BeginScene, BeginWindow and EndWindow in
 * that order. BeginWindow and Read both lay the base through DrawBase, so the kind of base is
 * remembered from one to the other. Remade targets hold no frame, so Read fails until the next
 * EndWindow.
 */
#include "platform/window/RenderTargets.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/window/GlApi.h"

namespace fc {

RenderTargets::~RenderTargets() { FreeAll(); }

// Leaves the window's framebuffer bound, whatever was bound before. With `samples` 0 the storage
// is a plain picture, so one call serves both kinds.
RenderTargets::Target RenderTargets::Make(int w, int h, int samples, bool depth) {
  Target t;
  t.width = w;
  t.height = h;
  glGenFramebuffers(1, &t.fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
  glGenRenderbuffers(1, &t.colour);
  glBindRenderbuffer(GL_RENDERBUFFER, t.colour);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, w, h);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, t.colour);
  if (depth) {
    glGenRenderbuffers(1, &t.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, w, h);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return t;
}

void RenderTargets::Free(Target& t) {
  if (t.depth) glDeleteRenderbuffers(1, &t.depth);
  if (t.colour) glDeleteRenderbuffers(1, &t.colour);
  if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
  // Zeroed names make a second Free do nothing and let Read see that the composite is gone.
  t = Target{};
}

void RenderTargets::FreeAll() {
  Free(scene_);
  Free(resolve_);
  Free(composite_);
}

bool RenderTargets::Ensure(int width, int height, float sceneScale, int samples) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  // Compared with the samples asked for, not the clamped count: with a driver limit of 4, a
  // request for 8 would otherwise never match and the targets would be remade at every call.
  if (width == width_ && height == height_ && sceneScale == scale_ && samples == askedSamples_) return false;
  FreeAll();
  GLint maxSamples = 1;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  samples_ = std::clamp(samples, 1, std::max(1, static_cast<int>(maxSamples)));
  width_ = width;
  height_ = height;
  scale_ = sceneScale;
  askedSamples_ = samples;
  // 1280 by 720 at a scale of 0.75 gives 960 by 540; a tiny scale still leaves one pixel.
  const int sw = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * sceneScale)));
  const int sh = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * sceneScale)));
  direct_ = samples_ <= 1 && sw == width && sh == height;
  drawn_ = false;
  if (direct_) return true;
  // One sample is asked for as 0, since a plain picture can be scaled to the window in a single
  // blit. Only this target needs depth for the table's first drawing.
  scene_ = Make(sw, sh, samples_ > 1 ? samples_ : 0, true);
  // A multisampled picture resolves only to one of its own size.
  if (samples_ > 1 && (sw != width || sh != height)) resolve_ = Make(sw, sh, 0, false);
  return true;
}

void RenderTargets::BeginScene() {
  if (direct_) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width_, height_);
    return;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, scene_.fbo);
  glViewport(0, 0, scene_.width, scene_.height);
}

void RenderTargets::DrawBase(unsigned fbo, bool withTable, const std::function<void()>& drawTable) {
  if (withTable && direct_) {
    // The table is in the window already; a copy elsewhere draws it again.
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glViewport(0, 0, width_, height_);
    // Nothing is cleared on this path, so clearing colour and depth is left to `drawTable`.
    if (fbo != 0 && drawTable) drawTable();
    return;
  }
  if (!withTable) {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glViewport(0, 0, width_, height_);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    return;
  }
  const Target* from = &scene_;
  if (resolve_.fbo) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, scene_.fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolve_.fbo);
    glBlitFramebuffer(0, 0, scene_.width, scene_.height, 0, 0, resolve_.width, resolve_.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    from = &resolve_;
  }
  const bool scaled = from->width != width_ || from->height != height_;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from->fbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo);
  // At equal sizes nearest copies pixel for pixel; linear smooths a picture that is stretched or
  // shrunk.
  glBlitFramebuffer(0, 0, from->width, from->height, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                    scaled ? GL_LINEAR : GL_NEAREST);
  // The blit left reading and drawing bound apart; this joins them again on the picture the
  // screens are drawn over.
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  glViewport(0, 0, width_, height_);
}

void RenderTargets::BeginWindow(bool withTable) {
  withTable_ = withTable;
  DrawBase(0, withTable, nullptr);
}

void RenderTargets::EndWindow() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  drawn_ = true;
}

bool RenderTargets::Read(std::vector<std::uint8_t>& rgb, const std::function<void()>& drawTable,
                         const std::function<void()>& drawScreens) {
  if (!drawn_) return false;
  // Drawing the table again needs a depth buffer of the picture's own.
  if (!composite_.fbo) composite_ = Make(width_, height_, 0, direct_);
  DrawBase(composite_.fbo, withTable_, drawTable);
  if (drawScreens) drawScreens();
  const std::size_t row = static_cast<std::size_t>(width_) * 3;
  std::vector<std::uint8_t> flipped(row * static_cast<std::size_t>(height_));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, composite_.fbo);
  // Rows are packed without padding. The default alignment of 4 would stretch a row of 10 pixels
  // from 30 to 32 bytes and run past the end of the buffer.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGB, GL_UNSIGNED_BYTE, flipped.data());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // GL's rows run bottom to top; pictures run top to bottom.
  rgb.resize(flipped.size());
  for (int y = 0; y < height_; ++y)
    std::memcpy(rgb.data() + static_cast<std::size_t>(y) * row,
                flipped.data() + static_cast<std::size_t>(height_ - 1 - y) * row, row);
  return true;
}

}  // namespace fc
