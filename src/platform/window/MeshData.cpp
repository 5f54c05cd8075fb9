/*
 * Builds triangle lists with normals for simple solids and flat shapes. Flat faces go through
 * Triangle, directly or by way of Quad, which settles winding and normal from an outward hint. The
 * smooth sides of the cylinder and the sphere go straight to Add with a normal for each corner, so
 * there the corners must already be in the right order. The cube, prisms and wall strips share
 * Extrude, which needs a convex footprint.
 */
#include "platform/window/MeshData.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace fc {

void MeshData::Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 outward) {
  glm::vec3 n = glm::cross(b - a, c - a);
  const float len = glm::length(n);
  // Three points on one line have a zero cross product; the hint then stands in for the normal, so
  // it must not be zero itself.
  n = len > 0.0f ? n / len : glm::normalize(outward);
  // With a (0,0,0), b (0,1,0), c (1,0,0) and an upward hint, the cross product is (0,0,-1): the
  // normal is turned to (0,0,1) and the corners go in as a, c, b.
  if (glm::dot(n, outward) < 0.0f) {
    n = -n;
    std::swap(b, c);  // keep the front face counter-clockwise seen from outside
  }
  Add(a, n);
  Add(b, n);
  Add(c, n);
}

// Split along the diagonal a-c. Each half works out its own normal, so the two agree only when all
// four corners lie in one plane.
void MeshData::Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 normal) {
  Triangle(a, b, c, normal);
  Triangle(a, c, d, normal);
}

namespace mesh {

namespace {

constexpr glm::vec3 kUp{0.0f, 0.0f, 1.0f};
constexpr glm::vec3 kDown{0.0f, 0.0f, -1.0f};

// The mean of the corners, which lies inside a convex footprint; Side relies on that to tell
// outward from inward.
glm::vec2 Centroid(const std::vector<glm::vec2>& points) {
  glm::vec2 c(0.0f);
  for (auto p : points) c += p;
  return points.empty() ? c : c / static_cast<float>(points.size());
}

/// Side quad over the edge a-b of a footprint whose inside is at `inside`.
void Side(MeshData& m, glm::vec2 a, glm::vec2 b, glm::vec2 inside, float z0, float z1) {
  glm::vec2 edge = b - a;
  // The edge turned by a quarter. From (-0.5,-0.5) to (0.5,-0.5) it is (0,-1); the edge's middle
  // lies the same way from the centre (0,0), so it is kept. For the opposite winding it would be
  // flipped.
  glm::vec2 n2(edge.y, -edge.x);
  if (glm::dot(n2, (a + b) * 0.5f - inside) < 0.0f) n2 = -n2;
  const float len = glm::length(n2);
  // A repeated point makes an edge without length, which has no direction and needs no wall.
  if (len <= 0.0f) return;
  const glm::vec3 n(n2 / len, 0.0f);
  m.Quad({a, z0}, {b, z0}, {b, z1}, {a, z1}, n);
}

/// Caps and sides of a convex footprint extruded from z0 to z1.
void Extrude(MeshData& m, const std::vector<glm::vec2>& pts, float z0, float z1) {
  if (pts.size() < 3) return;
  const glm::vec2 c = Centroid(pts);
  // Each cap is a fan from the first corner, n - 2 triangles for n corners.
  for (std::size_t i = 1; i + 1 < pts.size(); ++i) {
    m.Triangle({pts[0], z1}, {pts[i], z1}, {pts[i + 1], z1}, kUp);
    m.Triangle({pts[0], z0}, {pts[i], z0}, {pts[i + 1], z0}, kDown);
  }
  for (std::size_t i = 0; i < pts.size(); ++i) Side(m, pts[i], pts[(i + 1) % pts.size()], c, z0, z1);
}

}  // namespace

MeshData UnitCube() {
  MeshData m;
  Extrude(m, {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}, 0.0f, 1.0f);
  return m;
}

MeshData UnitCylinder(int segments) {
  MeshData m;
  // Each segment adds 12 vertices, 3 for each cap and 6 for the side, so 32 segments make 384.
  const float step = glm::two_pi<float>() / static_cast<float>(segments);
  for (int i = 0; i < segments; ++i) {
    const float a0 = step * static_cast<float>(i), a1 = step * static_cast<float>(i + 1);
    const glm::vec2 p0(std::cos(a0), std::sin(a0)), p1(std::cos(a1), std::sin(a1));
    m.Triangle({0, 0, 1}, {p0, 1}, {p1, 1}, kUp);
    m.Triangle({0, 0, 0}, {p0, 0}, {p1, 0}, kDown);
    // Smooth sides: each vertex carries its own radial normal.
    const glm::vec3 n0(p0, 0.0f), n1(p1, 0.0f);
    m.Add({p0, 0}, n0);
    m.Add({p1, 0}, n1);
    m.Add({p1, 1}, n1);
    m.Add({p0, 0}, n0);
    m.Add({p1, 1}, n1);
    m.Add({p0, 1}, n0);
  }
  return m;
}

MeshData UnitSphere(int stacks, int slices) {
  MeshData m;
  // Row 0 is the top pole and row `stacks` the bottom one. The radius is 1, so a point serves as
  // its own normal below.
  auto at = [&](int st, int sl) {
    const float theta = glm::pi<float>() * static_cast<float>(st) / static_cast<float>(stacks);
    const float phi = glm::two_pi<float>() * static_cast<float>(sl) / static_cast<float>(slices);
    return glm::vec3(std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi), std::cos(theta));
  };
  for (int st = 0; st < stacks; ++st)
    for (int sl = 0; sl < slices; ++sl) {
      const glm::vec3 a = at(st, sl), b = at(st + 1, sl), c = at(st + 1, sl + 1), d = at(st, sl + 1);
      // In the top row a and d meet at the pole, in the bottom row b and c do; the triangle
      // without area is left out. 16 stacks of 24 slices give 24 * 30 = 720 triangles.
      if (st != 0) {
        m.Add(a, a);
        m.Add(b, b);
        m.Add(d, d);
      }
      if (st != stacks - 1) {
        m.Add(b, b);
        m.Add(c, c);
        m.Add(d, d);
      }
    }
  return m;
}

MeshData UnitDisc(int segments) {
  MeshData m;
  const float step = glm::two_pi<float>() / static_cast<float>(segments);
  for (int i = 0; i < segments; ++i) {
    const float a0 = step * static_cast<float>(i), a1 = step * static_cast<float>(i + 1);
    m.Triangle({0, 0, 0}, {std::cos(a0), std::sin(a0), 0}, {std::cos(a1), std::sin(a1), 0}, kUp);
  }
  return m;
}

MeshData UnitQuad() {
  MeshData m;
  m.Quad({-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}, kUp);
  return m;
}

MeshData Prism(const std::vector<glm::vec2>& points, float height) {
  MeshData m;
  Extrude(m, points, 0.0f, height);
  return m;
}

MeshData WallStrips(const std::vector<glm::vec2>& points, bool loop, float thickness, float height) {
  MeshData m;
  const std::size_t n = points.size();
  if (n < 2) return m;
  // Two points share a single segment; closing the loop would lay the same strip twice.
  const std::size_t segments = loop && n > 2 ? n : n - 1;
  const float half = thickness * 0.5f;
  for (std::size_t i = 0; i < segments; ++i) {
    const glm::vec2 a = points[i], b = points[(i + 1) % n];
    const float len = glm::length(b - a);
    if (len <= 0.0f) continue;
    const glm::vec2 dir = (b - a) / len, side(-dir.y, dir.x);
    // Each strip runs half a thickness past its ends so corners close.
    const glm::vec2 a2 = a - dir * half, b2 = b + dir * half;
    // A wall from (0,0) to (10,0) with thickness 2 becomes a box from (-1,-1) to (11,1).
    Extrude(m, {a2 - side * half, b2 - side * half, b2 + side * half, a2 + side * half}, 0.0f, height);
  }
  return m;
}

}  // namespace mesh
}  // namespace fc
