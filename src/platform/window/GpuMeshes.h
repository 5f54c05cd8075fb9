#pragma once

#include <cstdint>
#include <unordered_map>

namespace fc {

struct MeshData;

/// Vertex arrays of the meshes on the graphics card, uploaded the first
/// time a key is drawn. Needs a current GL context.
class GpuMeshes {
 public:
  GpuMeshes() = default;
  GpuMeshes(const GpuMeshes&) = delete;
  GpuMeshes& operator=(const GpuMeshes&) = delete;
  ~GpuMeshes();

  /// Draws the mesh under `key`, uploading `data` first if it is new.
  void Draw(std::uint64_t key, const MeshData& data);

 private:
  struct Buffers {
    unsigned vao = 0, vbo = 0;
    int count = 0;
  };
  std::unordered_map<std::uint64_t, Buffers> buffers_;
};

}  // namespace fc
