#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/Colour.h"
#include "platform/window/MeshData.h"

namespace fc {

class Scene;
class SceneObject;
class Shape;
class Look;

/// Keys of the shared unit meshes; built meshes (prisms, wall strips) get
/// keys hashed from their geometry, never below `kFirstBuiltMesh`.
namespace meshkey {
inline constexpr std::uint64_t Cube = 1, Cylinder = 2, Sphere = 3, Disc = 4, Quad = 5;
inline constexpr std::uint64_t kFirstBuiltMesh = 1000;
}  // namespace meshkey

/// One mesh to draw: which, where (model matrix in world space), in what colour.
struct DrawItem {
  std::uint64_t mesh = meshkey::Cube;
  glm::mat4 model{1.0f};
  glm::vec4 colour{1.0f};
  float shine = 0.0f;  ///< 0 matte .. 1 glossy (the ball)
  int pattern = 0;     ///< 1: mown stripes across the table (floors)
  bool moves =
      false;  ///< expected to change: its object has a body that is not static or a hinge, or is a marked target
};

/// The part of the window the table is drawn in, as fractions of the
/// window (origin top-left): the rest is taken by the screens around it.
struct TableArea {
  glm::vec2 min{0.0f};
  glm::vec2 max{1.0f};
};

/// A 3D text to draw over the table this frame, a little above its object.
struct Billboard {
  const void* id = nullptr;  ///< identity of its Text3D, only compared, never followed
  glm::vec3 world{0.0f};
  std::string text;
  Colour colour;
  float size = 1.0f;
  bool flashing = false;
  bool call = false;  ///< an event's big call, drawn across the table's area
};

/// A label on a cap (a target's "6"), drawn over the cap's top.
struct CapMark {
  glm::vec3 world{0.0f};  ///< the middle of the cap's top
  float radius = 0.5f;    ///< of the cap, world units
  std::string text;
  glm::vec4 capColour{1.0f};
};

struct CameraView {
  glm::mat4 view{1.0f};
  glm::mat4 projection{1.0f};
  glm::vec3 eye{0.0f};
  bool fromScene = false;  ///< false: no active camera, an overview of the table was made up
  bool steered = false;    ///< the scene's camera is one the player turns and moves
};

/// Everything the renderer draws in one frame, built from the scene alone
/// (no graphics calls), so it can be checked and timed without a window.
struct FrameView {
  std::vector<DrawItem> opaque;
  std::vector<DrawItem> transparent;
  std::vector<DrawItem> shadows;  ///< soft blobs under the balls (drawn when quality allows)
  std::vector<Billboard> texts;
  std::vector<CapMark> marks;
  CameraView camera;
  TableArea area;                              ///< where in the window the table is drawn
  glm::vec3 boundsMin{0.0f}, boundsMax{0.0f};  ///< of the table's objects, table axes

  /// The see-through items in the order they are drawn, after every opaque
  /// one: the farthest from the eye first, so nearer glass blends over it.
  std::vector<const DrawItem*> SeeThroughOrder() const;
  /// The same written over `order`, which keeps its room from frame to frame.
  void SeeThroughOrder(std::vector<const DrawItem*>& order) const;
};

/// Turns the scene's objects into draw items. The table lies in the x-y
/// plane (y up the table, z height); it is drawn tilted by `slopeDegrees`
/// about x (the far end higher), as a real table slopes towards the player.
/// Cameras are placed in the untilted world.
///
/// What is drawn: every active object with an enabled `Look`. Its
/// shapes give the shape (circle → cylinder, box → box, polygon → prism,
/// chain → wall strips, `height` tall); the renderer's `mesh` hint can
/// override it: "sphere" (a ball resting on the table, the shape's
/// radius), "bumper" (a post with a cap), and, sized by `sizeX` × `sizeY`
/// whatever the shape (a sensor may be wider), "plane" (a flat floor)
/// and "stumps" (three stumps and bails). Without a shape, `sizeX` ×
/// `sizeY` is the footprint ("cylinder" and "sphere" use `sizeX` as the
/// diameter). When no object is a "plane", a floor is laid under the
/// table's bounds. A look's mark becomes a `CapMark` on the top of its shape,
/// and a marked object takes its value's colour from `ValuePalette` (the
/// stumps keep their own); an object just hit flashes towards white.
///
/// The picture goes into the table's area of the window. A scene camera
/// keeps its place and direction, and its view is widened or narrowed so
/// the table's bounds just fill that area; a camera the player steers
/// keeps its own field of view.
class TableView {
 public:
  TableView();

  float slopeDegrees = 6.5f;
  glm::vec4 floorColour{0.07f, 0.33f, 0.16f, 1.0f};

  /// Fills `out` (cleared first). `aspect` is the window's width / height.
  void Build(const Scene& scene, float aspect, FrameView& out) { Build(scene, aspect, TableArea{}, out); }
  void Build(const Scene& scene, float aspect, TableArea area, FrameView& out);
  /// The mesh behind a key of an item built by this view; nullptr if unknown.
  const MeshData* Find(std::uint64_t key) const;
  /// The table's tilt, table axes → world.
  glm::mat4 tilt() const;

 private:
  void AddObject(const SceneObject& o, const Look& r, double now, FrameView& out, bool& sawFloor);
  void AddMark(const SceneObject& o, const Look& r, const std::vector<Shape*>& shapes, const std::string& mark,
               glm::vec4 capColour, FrameView& out) const;
  void AddShape(const Shape& c, const glm::mat4& objectModel, float height, glm::vec4 colour,
                std::vector<DrawItem>& out);
  /// The key of a mesh built once from its geometry.
  std::uint64_t Built(const Shape& c, float height);
  void Grow(FrameView& out, glm::vec3 p);
  /// A projection that just holds the table's bounds, seen from `view`;
  /// false when part of the table is behind the camera.
  bool FitTable(const FrameView& out, const glm::mat4& view, float aspect, float nearPlane, float farPlane,
                glm::mat4& projection) const;

  std::unordered_map<std::uint64_t, MeshData> meshes_;
  std::vector<Shape*> shapes_;      ///< the shapes of the object being added
  std::vector<glm::vec2> outline_;  ///< its footprint
  bool haveBounds_ = false;
};

}  // namespace fc
