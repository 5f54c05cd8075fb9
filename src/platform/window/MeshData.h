#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace fc {

/// A triangle list with a normal per vertex, ready to upload: every vertex
/// is six floats (position x y z, normal x y z), three vertices a triangle.
struct MeshData {
  std::vector<float> vertices;

  std::size_t vertexCount() const { return vertices.size() / 6; }
  void Add(glm::vec3 p, glm::vec3 n) { vertices.insert(vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z}); }
  /// A flat triangle; the normal is the face's, turned to `outward`.
  void Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 outward);
  /// A flat quad a-b-c-d (in order around it) with one normal.
  void Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 normal);
};

/// Builds the meshes the table is drawn with, in the table's axes (x right,
/// y up the table, z height). Unit shapes are scaled by the draw transform;
/// prisms and wall strips are built to size.
namespace mesh {

/// A box from (-0.5, -0.5, 0) to (0.5, 0.5, 1): footprint 1 × 1, height 1.
MeshData UnitCube();
/// A cylinder of radius 1 standing on z = 0, height 1.
MeshData UnitCylinder(int segments = 32);
/// A sphere of radius 1 about the origin.
MeshData UnitSphere(int stacks = 16, int slices = 24);
/// A disc of radius 1 in the z = 0 plane, facing up.
MeshData UnitDisc(int segments = 32);
/// A square from (-0.5, -0.5) to (0.5, 0.5) in the z = 0 plane, facing up.
MeshData UnitQuad();
/// A convex polygon (either winding) extruded from z = 0 to `height`.
MeshData Prism(const std::vector<glm::vec2>& points, float height);
/// Wall strips along a polyline: a box `thickness` wide and `height` tall
/// over every segment (and the closing one when `loop`).
MeshData WallStrips(const std::vector<glm::vec2>& points, bool loop, float thickness, float height);

}  // namespace mesh
}  // namespace fc
