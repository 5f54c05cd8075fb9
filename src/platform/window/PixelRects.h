#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace fc {

/// Rectangles of the window's pixels drawn as triangles, for the passes that
/// lay a kept picture back in a few squares: the vertex buffer, its layout
/// and the vertex program that puts them where they are, pixel for pixel.
class PixelRects {
 public:
  /// The vertex program of such a pass: a position already in clip space.
  static const char* const kVertexSource;

  PixelRects() = default;
  PixelRects(const PixelRects&) = delete;
  PixelRects& operator=(const PixelRects&) = delete;
  ~PixelRects();

  /// Makes the buffer and its layout (a GL context is current).
  void Make();
  /// Draws `rects` (x, y, width, height from the window's top-left corner)
  /// of a window of `pixels` with the program and state in use.
  void Draw(const std::vector<glm::ivec4>& rects, glm::ivec2 pixels);

 private:
  unsigned vao_ = 0, vbo_ = 0;
  std::vector<float> corners_;  ///< kept for its room
};

}  // namespace fc
