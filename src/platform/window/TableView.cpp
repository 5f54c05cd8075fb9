#include "platform/window/TableView.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Camera.h"
#include "engine/Shape.h"
#include "engine/SceneObject.h"
#include "engine/Look.h"
#include "engine/Scene.h"
#include "engine/Text3D.h"

namespace fc {

namespace {

constexpr float kWallThickness = 0.08f;
constexpr float kFloorMargin = 0.6f;
constexpr float kShadowLift = 0.004f;
constexpr float kTextLift = 0.7f;  // texts float over the post that made them
constexpr glm::vec4 kShadowColour{0.0f, 0.0f, 0.0f, 0.45f};

glm::vec4 ToVec(Colour c) { return {c.r, c.g, c.b, c.a}; }

/// FNV-1a over the bytes of the geometry that shapes a built mesh.
class GeometryHash {
 public:
  template <class T>
  void Add(const T& v) {
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &v, sizeof(T));
    for (unsigned char b : bytes) h_ = (h_ ^ b) * 1099511628211ull;
  }
  std::uint64_t key() const { return h_ < meshkey::kFirstBuiltMesh ? h_ + meshkey::kFirstBuiltMesh : h_; }

 private:
  std::uint64_t h_ = 14695981039346656037ull;
};

/// Half the footprint of a shape about the object's origin.
glm::vec2 Reach(const Shape& c) {
  switch (c.form) {
    case Shape::Form::Circle: return glm::abs(c.offset) + glm::vec2(c.radius);
    case Shape::Form::Box: return glm::abs(c.offset) + glm::vec2(glm::length(c.halfExtents));
    default: {
      glm::vec2 r(0.0f);
      for (auto p : c.points) r = glm::max(r, glm::abs(p + c.offset));
      return r;
    }
  }
}

glm::mat4 Scale(glm::vec3 s) { return glm::scale(glm::mat4(1.0f), s); }
glm::mat4 Move(glm::vec3 t) { return glm::translate(glm::mat4(1.0f), t); }


}  // namespace

TableView::TableView() {
  meshes_[meshkey::Cube] = mesh::UnitCube();
  meshes_[meshkey::Cylinder] = mesh::UnitCylinder();
  meshes_[meshkey::Sphere] = mesh::UnitSphere();
  meshes_[meshkey::Disc] = mesh::UnitDisc();
  meshes_[meshkey::Quad] = mesh::UnitQuad();
}

const MeshData* TableView::Find(std::uint64_t key) const {
  auto it = meshes_.find(key);
  return it == meshes_.end() ? nullptr : &it->second;
}

glm::mat4 TableView::tilt() const {
  return glm::rotate(glm::mat4(1.0f), glm::radians(slopeDegrees), glm::vec3(1.0f, 0.0f, 0.0f));
}

std::uint64_t TableView::Built(const Shape& c, float height) {
  GeometryHash h;
  h.Add(c.form);
  h.Add(c.loop);
  h.Add(height);
  h.Add(c.offset);
  for (auto p : c.points) h.Add(p);
  const std::uint64_t key = h.key();
  if (!meshes_.count(key)) {
    std::vector<glm::vec2> pts;
    for (auto p : c.points) pts.push_back(p + c.offset);
    meshes_[key] = c.form == Shape::Form::Polygon ? mesh::Prism(pts, height)
                                                       : mesh::WallStrips(pts, c.loop, kWallThickness, height);
  }
  return key;
}

void TableView::Grow(FrameView& out, glm::vec3 p, glm::vec2 half) const {
  const glm::vec3 lo(glm::vec2(p) - half, p.z), hi(glm::vec2(p) + half, p.z);
  if (!haveBounds_) {
    out.boundsMin = lo;
    out.boundsMax = hi;
    return;
  }
  out.boundsMin = glm::min(out.boundsMin, lo);
  out.boundsMax = glm::max(out.boundsMax, hi);
}

void TableView::AddShape(const Shape& c, const glm::mat4& objectModel, float height, glm::vec4 colour,
                            std::vector<DrawItem>& out) {
  DrawItem item;
  item.colour = colour;
  switch (c.form) {
    case Shape::Form::Circle:
      item.mesh = meshkey::Cylinder;
      item.model = objectModel * Move({c.offset, 0.0f}) * Scale({c.radius, c.radius, height});
      break;
    case Shape::Form::Box:
      item.mesh = meshkey::Cube;
      item.model = objectModel * Move({c.offset, 0.0f}) *
                   glm::rotate(glm::mat4(1.0f), c.boxAngle, glm::vec3(0.0f, 0.0f, 1.0f)) *
                   Scale({c.halfExtents * 2.0f, height});
      break;
    case Shape::Form::Polygon:
    case Shape::Form::Chain:
      if (c.points.size() < 2) return;
      item.mesh = Built(c, height);
      item.model = objectModel;
      break;
  }
  out.push_back(item);
}

void TableView::AddObject(const SceneObject& o, const Look& r, FrameView& out, bool& sawFloor) {
  const glm::mat4 place = tilt() * Move(o.position) * glm::mat4_cast(o.rotation);
  const glm::mat4 model = place * Scale(o.scale);
  const glm::vec4 colour = ToVec(r.colour);
  auto& list = colour.a < 0.999f ? out.transparent : out.opaque;
  const auto shapes = o.FindAll<Shape>();

  glm::vec2 reach(r.sizeX * 0.5f, r.sizeY * 0.5f);
  if (!shapes.empty()) {
    reach = glm::vec2(0.0f);
    for (const Shape* c : shapes) reach = glm::max(reach, Reach(*c));
  }

  if (r.mesh == "sphere") {
    const Shape* c = shapes.empty() ? nullptr : shapes.front();
    const bool round = c && c->form == Shape::Form::Circle;
    const float radius = (round ? c->radius : r.sizeX * 0.5f) * o.scale.x;
    const glm::vec2 offset = round ? c->offset : glm::vec2(0.0f);
    list.push_back({meshkey::Sphere, place * Move({offset, radius}) * Scale(glm::vec3(radius)), colour, 0.8f});
    // The blob lies on the table under the ball, whatever its height.
    const glm::vec3 ground(glm::vec2(o.position) + offset, kShadowLift);
    out.shadows.push_back({meshkey::Disc, tilt() * Move(ground) * Scale({radius * 1.25f, radius * 1.25f, 1.0f}),
                           kShadowColour, 0.0f});
  } else if (r.mesh == "plane") {
    sawFloor = true;
    list.push_back({meshkey::Quad, model * Scale({r.sizeX, r.sizeY, 1.0f}), colour, 0.0f, 1});
    return;  // a floor does not widen the table's bounds
  } else if (r.mesh == "stumps") {
    const glm::vec2 size(r.sizeX, r.sizeY);
    const float stumpRadius = std::max(0.015f, std::min(size.x / 10.0f, 0.06f));
    for (int i = -1; i <= 1; ++i) {
      const float x = static_cast<float>(i) * (size.x * 0.5f - stumpRadius);
      list.push_back({meshkey::Cylinder, model * Move({x, 0.0f, 0.0f}) * Scale({stumpRadius, stumpRadius, r.height}),
                      colour, 0.3f});
    }
    list.push_back({meshkey::Cube,
                    model * Move({0.0f, 0.0f, r.height}) * Scale({size.x, stumpRadius * 1.2f, stumpRadius * 0.8f}),
                    colour, 0.3f});
  } else if (!shapes.empty()) {
    for (const Shape* c : shapes) AddShape(*c, model, r.height, colour, list);
    const Shape* c = shapes.front();
    if (r.mesh == "bumper" && c->form == Shape::Form::Circle) {
      // A mushroom cap over the post, a lighter shade of it.
      const float capRadius = c->radius * 1.2f;
      const glm::vec4 cap(glm::min(glm::vec3(colour) * 1.3f + 0.08f, glm::vec3(1.0f)), colour.a);
      list.push_back({meshkey::Cylinder,
                      model * Move({c->offset, r.height}) * Scale({capRadius, capRadius, r.height * 0.25f}), cap,
                      0.6f});
    }
  } else if (r.mesh == "cylinder") {
    list.push_back({meshkey::Cylinder, model * Scale({r.sizeX * 0.5f, r.sizeX * 0.5f, r.height}), colour, 0.2f});
  } else {
    list.push_back({meshkey::Cube, model * Scale({r.sizeX, r.sizeY, r.height}), colour, 0.1f});
  }
  Grow(out, o.position, reach * glm::vec2(o.scale));
  haveBounds_ = true;
}

void TableView::Build(const Scene& scene, float aspect, FrameView& out) {
  out.opaque.clear();
  out.transparent.clear();
  out.shadows.clear();
  out.texts.clear();
  out.boundsMin = out.boundsMax = glm::vec3(0.0f);
  haveBounds_ = false;
  bool sawFloor = false;
  const SceneObject* cameraObject = nullptr;
  const Camera* camera = nullptr;

  for (const auto& owned : scene.objects()) {
    const SceneObject& o = *owned;
    if (!o.shown()) continue;
    if (const auto* r = o.Find<Look>(); r && r->enabled) AddObject(o, *r, out, sawFloor);
    if (const auto* t = o.Find<Text3D>(); t && !t->text.empty())
      out.texts.push_back({t, glm::vec3(tilt() * glm::vec4(o.position + glm::vec3(0.0f, 0.0f, kTextLift), 1.0f)),
                           t->text, t->colour, t->size, t->flashing});
    if (!camera)
      if ((camera = o.Find<Camera>())) cameraObject = &o;
  }

  const glm::vec3 centre = (out.boundsMin + out.boundsMax) * 0.5f;
  const glm::vec2 extent = glm::max(glm::vec2(out.boundsMax - out.boundsMin), glm::vec2(1.0f));
  if (!sawFloor && haveBounds_) {
    const glm::vec3 floorAt(glm::vec2(centre), -0.002f);
    out.opaque.insert(out.opaque.begin(), {meshkey::Quad, tilt() * Move(floorAt) *
                                                              Scale({extent + glm::vec2(2.0f * kFloorMargin), 1.0f}),
                                           floorColour, 0.0f, 1});
  }

  const float safeAspect = aspect > 0.0f ? aspect : 1.0f;
  CameraView& view = out.camera;
  if (camera) {
    const glm::mat4 world = Move(cameraObject->position) * glm::mat4_cast(cameraObject->rotation);
    view.view = glm::inverse(world);
    view.eye = cameraObject->position;
    view.projection = glm::perspective(glm::radians(camera->fieldOfViewDegrees), safeAspect, camera->nearPlane,
                                       camera->farPlane);
    view.fromScene = true;
  } else {
    // An overview from behind the batting end, far enough to fit the table.
    const float fov = glm::radians(50.0f);
    const float fit = std::max(extent.y, extent.x / safeAspect) * 0.5f / std::tan(fov * 0.5f);
    const glm::vec3 target = glm::vec3(tilt() * glm::vec4(centre, 1.0f));
    view.eye = target + glm::normalize(glm::vec3(0.0f, -0.45f, 1.0f)) * fit * 1.15f;
    view.view = glm::lookAt(view.eye, target, glm::vec3(0.0f, 1.0f, 0.0f));
    view.projection = glm::perspective(fov, safeAspect, 0.1f, fit * 4.0f + 50.0f);
    view.fromScene = false;
  }
}

}  // namespace fc
