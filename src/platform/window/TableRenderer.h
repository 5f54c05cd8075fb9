#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/window/GpuMeshes.h"
#include "platform/window/ShaderProgram.h"

namespace fc {

struct DrawItem;
struct FrameView;
class TableView;

/// What the quality level changes in the drawing of the table.
struct RenderSettings {
  bool shadows = true;     ///< soft blobs under the balls
  float highlight = 1.0f;  ///< strength of the highlights (0: none)
  bool perPixel = true;    ///< light worked out at every pixel, else at the corners and blended
};

/// Which items of a frame a part of it draws: one flag an item of each of
/// the frame's lists (opaque, shadows, see-through), or an empty list for
/// all of that list.
struct ItemMask {
  std::vector<unsigned char> opaque, shadows, seeThrough;
};

/// Draws a `FrameView` with OpenGL 3.3: one directional light with a sky /
/// ground ambient, highlights on glossy items, blobs, then the see-through
/// items back to front. The light is worked out per pixel, or (cheaper, for
/// a processor shading every pixel) at each corner and blended between:
/// the same on every flat face, and without highlights near enough on the
/// round ones. Needs a current GL context; draws into whatever frame buffer
/// is bound.
class TableRenderer {
 public:
  bool Init(std::string* error);
  void Draw(const FrameView& frame, const TableView& meshes, const RenderSettings& settings) {
    DrawPart(frame, meshes, settings, nullptr, true);
  }
  /// Draws the items `mask` flags (all without one) in the frame's order,
  /// the whole bound picture cleared first when `clear`, else over what it
  /// holds (with the scissor the caller set).
  void DrawPart(const FrameView& frame, const TableView& meshes, const RenderSettings& settings, const ItemMask* mask,
                bool clear);
  /// A fingerprint of the picture `Draw` would make (never 0): the same one
  /// means the same picture.
  std::uint64_t Look(const FrameView& frame, const RenderSettings& settings, int samples) const;

  glm::vec4 backdrop{0.02f, 0.07f, 0.06f, 1.0f};

 private:
  /// The per-pixel program, built when first drawn with (the software
  /// renderer's Low never does); false when it cannot be built.
  bool PerPixelReady();
  void DrawOne(ShaderProgram& program, const DrawItem& item, const TableView& meshes, int mode);

  ShaderProgram program_;               ///< light per pixel
  int perPixelBuilt_ = 0;               ///< 0 not tried, 1 built, -1 failed: the corner-lit one draws instead
  ShaderProgram cornerLit_;             ///< light per corner
  std::vector<const DrawItem*> order_;  ///< the see-through items of the frame, kept for their room
  GpuMeshes gpu_;
};

}  // namespace fc
