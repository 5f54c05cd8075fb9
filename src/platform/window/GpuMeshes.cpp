/*
 * Uploads a mesh to the graphics card the first time its key is drawn, then draws it from there.
 * Once a key is known the mesh data passed with it is not looked at again, so a changed mesh needs
 * another key.
 */
#include "platform/window/GpuMeshes.h"

#include "platform/window/GlApi.h"
#include "platform/window/MeshData.h"

namespace fc {

GpuMeshes::~GpuMeshes() {
  for (auto& [key, b] : buffers_) {
    glDeleteBuffers(1, &b.vbo);
    glDeleteVertexArrays(1, &b.vao);
  }
}

void GpuMeshes::Draw(std::uint64_t key, const MeshData& data) {
  auto it = buffers_.find(key);
  if (it == buffers_.end()) {
    Buffers b;
    glGenVertexArrays(1, &b.vao);
    glGenBuffers(1, &b.vbo);
    glBindVertexArray(b.vao);
    glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(float)), data.vertices.data(),
                 GL_STATIC_DRAW);
    // Six floats a vertex, 24 bytes: attribute 0 starts at byte 0, attribute 1 at byte 12. Both
    // pointers refer to the buffer bound just above.
    constexpr GLsizei stride = 6 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
    b.count = static_cast<int>(data.vertexCount());
    it = buffers_.emplace(key, b).first;
  }
  glBindVertexArray(it->second.vao);
  glDrawArrays(GL_TRIANGLES, 0, it->second.count);
}

}  // namespace fc
