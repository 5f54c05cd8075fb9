#pragma once

#include <cstdint>
#include <vector>

namespace fc {

/// The off-screen pictures of a frame. The table is drawn into the scene
/// target (multisampled and at a fraction of the window's resolution as the
/// quality level asks), resolved into the composite target, the screens are
/// drawn over it there, and the composite is copied to the window. The
/// composite is what screenshots read, so a capture shows exactly the
/// frame, even from a hidden window. Needs a current GL context.
class RenderTargets {
 public:
  RenderTargets() = default;
  RenderTargets(const RenderTargets&) = delete;
  RenderTargets& operator=(const RenderTargets&) = delete;
  ~RenderTargets();

  /// Remakes the targets when the size, scale or samples changed.
  /// `samples` is clamped to what the driver offers. True when they were
  /// remade (what they held is gone).
  bool Ensure(int width, int height, float sceneScale, int samples);
  void BeginScene();
  void ResolveScene();
  void BeginOverlay();
  void Present();
  /// The composite as RGB rows, top row first; false before the first frame.
  bool Read(std::vector<std::uint8_t>& rgb) const;

  int width() const { return width_; }
  int height() const { return height_; }
  int samples() const { return samples_; }

 private:
  struct Target {
    unsigned fbo = 0, colour = 0, depth = 0;
    int width = 0, height = 0;
  };
  static Target Make(int w, int h, int samples, bool depth);
  static void Free(Target& t);
  void FreeAll();

  Target scene_, resolve_, composite_;
  int width_ = 0, height_ = 0, samples_ = 0;
  float scale_ = 0.0f;
  int askedSamples_ = -1;
  bool drawn_ = false;
};

}  // namespace fc
