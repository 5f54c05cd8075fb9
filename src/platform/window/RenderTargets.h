#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace fc {

/// The off-screen pictures of a frame. When the quality level asks for
/// multisampling or a fraction of the window's resolution, the table is
/// drawn into the scene target and resolved into the window's own picture,
/// and the screens are drawn over it there. At the window's own resolution
/// without multisampling the table is drawn straight into the window
/// (`direct()`): no copy at all, which on a software renderer shading every
/// pixel of a copy is most of a frame. A screenshot composes the same frame
/// again off screen, from the kept table picture (or the table drawn again,
/// when none is kept) and the screens' last drawing, so it shows exactly the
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
  /// True when the table is drawn straight into the window: `BeginScene`
  /// binds the window, and no picture of the table is kept.
  bool direct() const { return direct_; }
  void BeginScene();
  /// Starts the window's picture: the table's (`withTable`; when `direct`,
  /// the table `BeginScene` drew there) or black, and leaves it bound for
  /// the screens to be drawn over.
  void BeginWindow(bool withTable);
  /// The window's picture is done (the buffer swap shows it).
  void EndWindow();
  /// The last frame as RGB rows, top row first, composed again off screen:
  /// its base as `BeginWindow` made it (when `direct`, `drawTable` draws the
  /// table again), then `drawScreens` over it. False before the first frame.
  bool Read(std::vector<std::uint8_t>& rgb, const std::function<void()>& drawTable,
            const std::function<void()>& drawScreens);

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
  /// The base of the frame (the table's picture or black) into `fbo`.
  void DrawBase(unsigned fbo, bool withTable, const std::function<void()>& drawTable);

  Target scene_, resolve_, composite_;
  int width_ = 0, height_ = 0, samples_ = 0;
  float scale_ = 0.0f;
  int askedSamples_ = -1;
  bool direct_ = false;
  bool drawn_ = false;
  bool withTable_ = false;  ///< what the last frame's base was
};

}  // namespace fc
