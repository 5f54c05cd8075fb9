/*
 * Checks how meshes and scene objects become a frame to draw. The mesh tests measure the vertex
 * data directly through Bounds. The scene tests put objects in the fixture's scene with Thing,
 * attach shapes, texts or cameras, and then call Build, which shows the scene as it stands at that
 * moment, so changes must come first. The table is drawn tilted, so table positions are carried
 * through view.tilt() before they are compared, or models are carried back through its inverse.
 */
#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Shape.h"
#include "engine/Look.h"
#include "engine/Text3D.h"
#include "platform/window/MeshData.h"
#include "platform/window/TableView.h"
#include "support/SceneFixture.h"

namespace fc {
namespace {

/// Bounds of a mesh after a model matrix.
struct Box {
  // The box starts inside out, so the first vertex sets both corners. A mesh without vertices
  // leaves it that way, with lo above hi.
  glm::vec3 lo{1e9f}, hi{-1e9f};
};
Box Bounds(const MeshData& m, const glm::mat4& model = glm::mat4(1.0f)) {
  Box b;
  for (std::size_t i = 0; i < m.vertexCount(); ++i) {
    // A vertex is six floats, the position and then the normal, so vertex 2 starts at float 12.
    // The fourth coordinate of 1 lets the model's translation take effect.
    const glm::vec3 p(model * glm::vec4(m.vertices[i * 6], m.vertices[i * 6 + 1], m.vertices[i * 6 + 2], 1.0f));
    b.lo = glm::min(b.lo, p);
    b.hi = glm::max(b.hi, p);
  }
  return b;
}

void ExpectNear(glm::vec3 a, glm::vec3 b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
  EXPECT_NEAR(a.z, b.z, 1e-3f) << what;
}

struct ShapeCase {
  const char* name;
  MeshData mesh;
  glm::vec3 lo, hi;
};

TEST(MeshData, ExtrudedShapesFillTheirFootprintAndFaceOutwards) {
  // The two prisms are given with opposite windings on purpose: the faces must point outwards
  // whichever way round the outline runs.
  const ShapeCase cases[] = {
      {"cube", mesh::UnitCube(), {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 1}},
      {"cylinder", mesh::UnitCylinder(), {-1, -1, 0}, {1, 1, 1}},
      {"sphere", mesh::UnitSphere(), {-1, -1, -1}, {1, 1, 1}},
      {"clockwise triangle", mesh::Prism({{0, 0}, {0, 2}, {2, 0}}, 0.5f), {0, 0, 0}, {2, 2, 0.5f}},
      {"anticlockwise square", mesh::Prism({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, 0.3f), {-1, -1, 0}, {1, 1, 0.3f}},
  };
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_GT(c.mesh.vertexCount(), 0u);
    const Box b = Bounds(c.mesh);
    ExpectNear(b.lo, c.lo, "low corner");
    ExpectNear(b.hi, c.hi, "high corner");
    // Convex shapes: every face's normal points away from the middle.
    const glm::vec3 middle = (c.lo + c.hi) * 0.5f;
    // Three vertices in a row make one triangle. Its centre is the mean of its corners, and the
    // normals are summed without scaling because only the sign of the dot product matters.
    for (std::size_t t = 0; t + 2 < c.mesh.vertexCount(); t += 3) {
      glm::vec3 centre(0.0f), normal(0.0f);
      for (std::size_t k = 0; k < 3; ++k) {
        const float* v = &c.mesh.vertices[(t + k) * 6];
        centre += glm::vec3(v[0], v[1], v[2]) / 3.0f;
        normal += glm::vec3(v[3], v[4], v[5]);
      }
      ASSERT_GT(glm::dot(normal, centre - middle), 0.0f) << "triangle " << t / 3 << " faces inwards";
    }
  }
}

TEST(MeshData, WallStripsRunAlongTheChainAndCloseALoop) {
  const std::vector<glm::vec2> square = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
  const Box open = Bounds(mesh::WallStrips(square, false, 0.2f, 0.5f));
  const Box closed = Bounds(mesh::WallStrips(square, true, 0.2f, 0.5f));
  // Walls 0.2 thick reach 0.1 to each side of the chain, so 0 to 4 becomes -0.1 to 4.1. The open
  // chain has no wall along x = 0, so its low x of -0.1 comes from the ends of the walls that meet
  // that side.
  ExpectNear(open.lo, {-0.1f, -0.1f, 0}, "open low");
  ExpectNear(open.hi, {4.1f, 4.1f, 0.5f}, "open high");
  // Both versions have the same bounds, so only the number of vertices can show that the wall from
  // the last point back to the first is there.
  EXPECT_GT(mesh::WallStrips(square, true, 0.2f, 0.5f).vertexCount(),
            mesh::WallStrips(square, false, 0.2f, 0.5f).vertexCount())
      << "the closing wall is missing";
  ExpectNear(closed.lo, open.lo, "closed low");
  // A single point has no stretch to build a wall along, so the mesh must be empty.
  EXPECT_EQ(mesh::WallStrips({{1, 1}}, false, 0.2f, 0.5f).vertexCount(), 0u);
}

class TableViewTest : public testing::Test {
 protected:
  // Returns the new object by reference so that a test can attach more to it or hide it before
  // Build.
  SceneObject& Thing(const char* name, glm::vec3 at, const char* mesh, Colour colour = Colour::White()) {
    SceneObject& o = f.scene().CreateObject(name);
    o.position = at;
    auto& r = o.Attach<Look>();
    r.mesh = mesh;
    r.colour = colour;
    return o;
  }
  FrameView Build() {
    FrameView out;
    view.Build(f.scene(), 0.5625f, out);
    return out;
  }
  test::SceneFixture f;
  TableView view;
};

TEST_F(TableViewTest, TheBallIsASphereOnTheTableWithABlobUnderIt) {
  SceneObject& ball = Thing("Ball", {1.0f, 2.0f, 0.0f}, "sphere");
  auto& c = ball.Attach<Shape>();
  c.form = Shape::Form::Circle;
  c.radius = 0.25f;
  const FrameView frame = Build();
  auto sphere = std::find_if(frame.opaque.begin(), frame.opaque.end(),
                             [](const DrawItem& i) { return i.mesh == meshkey::Sphere; });
  ASSERT_NE(sphere, frame.opaque.end());
  const glm::vec3 centre(sphere->model[3]);
  // The object stands at height 0, but its sphere must be centred one radius higher, at 0.25, so
  // that it touches the table instead of sinking into it.
  ExpectNear(centre, glm::vec3(view.tilt() * glm::vec4(1.0f, 2.0f, 0.25f, 1.0f)), "resting on the table");
  // The first column of the model is where the unit x axis goes. The tilt does not change its
  // length, so the length is the scale given to the unit sphere.
  EXPECT_NEAR(glm::length(glm::vec3(sphere->model[0])), 0.25f, 1e-4f) << "the shape's radius";
  ASSERT_EQ(frame.shadows.size(), 1u);
}

TEST_F(TableViewTest, HiddenObjectsAndSwitchedOffRenderersAreNotDrawn) {
  Thing("Shown", {0, 0, 0}, "box");
  Thing("Hidden", {0, 0, 0}, "box").SetShown(false);
  // This switches off the renderer alone and leaves the object shown, the other way for a thing to
  // go undrawn.
  Thing("Off", {0, 0, 0}, "box").Find<Look>()->enabled = false;
  SceneObject& text = f.scene().CreateObject("Label");
  text.Attach<Text3D>().text = "FOUR";
  text.SetShown(false);
  const FrameView frame = Build();
  EXPECT_EQ(frame.opaque.size(), 2u) << "the box and the floor laid under it";
  EXPECT_TRUE(frame.texts.empty());
}

TEST_F(TableViewTest, StumpsTakeTheirOwnSizeNotTheirTriggers) {
  SceneObject& stumps = Thing("Stumps", {0, -9, 0}, "stumps");
  auto& r = *stumps.Find<Look>();
  r.sizeX = 0.6f;
  r.sizeY = 0.2f;
  auto& sensor = stumps.Attach<Shape>();
  // The sensor is 9.8 wide and the look 0.6. The limit of 0.61 below leaves room for rounding
  // only.
  sensor.halfExtents = {4.9f, 0.3f};
  sensor.sensor = true;
  const FrameView frame = Build();
  for (const DrawItem& i : frame.opaque) {
    if (i.pattern == 1) continue;  // the floor
    // Undoing the tilt puts the box back in table coordinates, so that its x extent is the true
    // width.
    const Box b = Bounds(*view.Find(i.mesh), glm::inverse(view.tilt()) * i.model);
    EXPECT_LE(b.hi.x - b.lo.x, 0.61f) << "the stumps are stretched over the sensor";
  }
}

TEST_F(TableViewTest, SeeThroughColoursAreDrawnAfterTheRestTheFarthestFirst) {
  // An alpha below 1 is what sends these boxes to the see-through list.
  const Colour glass{0.5f, 0.8f, 1.0f, 0.3f};
  Thing("Post", {0, 2, 0}, "cylinder");
  // The depths are neither rising nor falling, so the order the boxes were made in cannot pass for
  // a sorted one.
  for (float y : {4.0f, 12.0f, 8.0f}) Thing("Glass", {0, y, 0}, "box", glass);
  const FrameView frame = Build();
  // The opaque post is in the first pass, every glass in the second.
  for (const DrawItem& item : frame.opaque) EXPECT_EQ(item.colour.a, 1.0f);
  ASSERT_EQ(frame.transparent.size(), 3u);
  const std::vector<const DrawItem*> order = frame.SeeThroughOrder();
  ASSERT_EQ(order.size(), 3u);
  auto distance = [&](const DrawItem* i) { return glm::length(glm::vec3(i->model[3]) - frame.camera.eye); };
  EXPECT_GT(distance(order[0]), distance(order[1]));
  EXPECT_GT(distance(order[1]), distance(order[2]));
}

TEST_F(TableViewTest, TheFirstShownCameraGivesTheView) {
  Thing("Post", {0, 5, 0}, "cylinder");
  // The hidden camera is made first, so it would be chosen if hidden ones were not passed over.
  SceneObject& off = f.scene().CreateObject("TopCamera");
  off.position = {0, 0, 30};
  off.Attach<Camera>();
  off.SetShown(false);
  SceneObject& main = f.scene().CreateObject("MainCamera");
  main.position = {0, -17, 17};
  main.rotation = glm::angleAxis(glm::radians(42.0f), glm::vec3(1, 0, 0));
  main.Attach<Camera>();
  FrameView frame = Build();
  EXPECT_TRUE(frame.camera.fromScene);
  ExpectNear(frame.camera.eye, main.position, "eye");

  // Now both cameras are hidden, and Build has to make up a view of its own.
  main.SetShown(false);
  frame = Build();
  EXPECT_FALSE(frame.camera.fromScene);
  // The made-up view sees the table: its middle lands inside the picture.
  const glm::vec4 clip = frame.camera.projection * frame.camera.view * view.tilt() * glm::vec4(0, 5, 0, 1);
  // A positive w means the point lies in front of the camera. It is checked before the divisions
  // by w, after which -1 to 1 spans the picture on both axes.
  ASSERT_GT(clip.w, 0.0f);
  EXPECT_LT(std::abs(clip.x / clip.w), 1.0f);
  EXPECT_LT(std::abs(clip.y / clip.w), 1.0f);
}

}  // namespace
}  // namespace fc
