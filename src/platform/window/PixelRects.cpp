/*
 * Turns rectangles in window pixels into two clip-space triangles each and draws them all in one
 * call. Make must run before the first Draw, which refills the same buffer every time.
 */
#include "platform/window/PixelRects.h"

#include "platform/window/GlApi.h"

namespace fc {

const char* const PixelRects::kVertexSource = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
void main() { gl_Position = vec4(aPosition, 0.0, 1.0); }
)";

PixelRects::~PixelRects() {
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

void PixelRects::Make() {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glEnableVertexAttribArray(0);
  // The vertex array remembers the buffer bound at this moment, so Draw needs to bind only the
  // array to draw.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void PixelRects::Draw(const std::vector<glm::ivec4>& rects, glm::ivec2 pixels) {
  corners_.clear();
  const float w = static_cast<float>(pixels.x), h = static_cast<float>(pixels.y);
  // In a window of 800 by 600, the rectangle (200, 150, 400, 300) runs from -0.5 to 0.5 both ways.
  for (const glm::ivec4& q : rects) {
    // Into GL's clip space (its rows run bottom to top).
    const float l = static_cast<float>(q.x) / w * 2.0f - 1.0f, r = static_cast<float>(q.x + q.z) / w * 2.0f - 1.0f;
    const float t = 1.0f - static_cast<float>(q.y) / h * 2.0f, d = 1.0f - static_cast<float>(q.y + q.w) / h * 2.0f;
    corners_.insert(corners_.end(), {l, d, r, d, r, t, l, d, r, t, l, t});
  }
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners_.size() * sizeof(float)), corners_.data(),
               GL_STREAM_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glBindVertexArray(vao_);
  // Two floats make a vertex, six vertices a rectangle.
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners_.size() / 2));
  glBindVertexArray(0);
}

}  // namespace fc
