/*
 * Turns a scene into the flat lists a renderer draws: items with a mesh key, model matrix and
 * colour, plus texts, marks and a camera. Build empties the frame and passes the shown objects to
 * AddObject, which files their items by opacity and widens the table's bounds through Grow. The
 * default floor and the camera come after that walk because they are sized from the bounds.
 * Objects and bounds are kept in flat table axes, and tilt() is applied as the outermost step of
 * the models. Meshes are cached by key and scratch lists are reused, so one view builds one frame
 * at a time.
 */
#include "platform/window/TableView.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Camera.h"
#include "engine/Body.h"
#include "engine/Hinge.h"
#include "engine/Shape.h"
#include "engine/SceneObject.h"
#include "engine/Look.h"
#include "engine/Scene.h"
#include "engine/Text3D.h"
#include "engine/ValuePalette.h"

namespace fc {

namespace {

constexpr float kWallThickness = 0.08f;
constexpr float kFloorMargin = 0.6f;
// Puts the blobs 0.004 above the table's plane, and so 0.006 above the floor Build adds at -0.002,
// which keeps the two apart in the depth test.
constexpr float kShadowLift = 0.004f;
constexpr float kTextLift = 0.7f;  // texts float over the post that made them
constexpr float kTableTop = 0.7f;  // the height of the tallest posts, for fitting the view
constexpr float kFitMargin = 1.04f;
constexpr glm::vec4 kShadowColour{0.0f, 0.0f, 0.0f, 0.45f};

glm::vec4 ToVec(Colour c) { return {c.r, c.g, c.b, c.a}; }

/// How long a hit cap flashes, in game seconds.
constexpr double kFlashSeconds = 0.35;

/// The colour an object is drawn in: its value's when its mark has one
/// (the stumps are stumps whatever they mean), lit towards white for a
/// moment after the ball hit it.
glm::vec4 Presented(const Look& r, const std::string& mark, double now) {
  glm::vec4 colour = ToVec(r.colour);
  if (const ValuePalette::Row* row = ValuePalette::Find(mark); row && r.mesh != "stumps")
    colour = glm::vec4(row->colour.r, row->colour.g, row->colour.b, colour.a);
  // A negative hitAt means no hit, and a hit time ahead of the clock is ignored too. The flash
  // fades in a straight line: 0.07 s after a hit, a fifth of it is gone, so the colour goes 0.85 *
  // 0.8 = 0.68 of the way to white. Alpha is left alone, so a flash never moves an object between
  // the opaque and see-through lists.
  const double since = now - r.hitAt;
  if (r.hitAt >= 0.0 && since >= 0.0 && since < kFlashSeconds) {
    const float glow = 0.85f * static_cast<float>(1.0 - since / kFlashSeconds);
    colour = glm::vec4(glm::mix(glm::vec3(colour), glm::vec3(1.0f), glow), colour.a);
  }
  return colour;
}

/// FNV-1a over the bytes of the geometry that shapes a built mesh.
class GeometryHash {
 public:
  // Hashes the raw bytes of the value, so T must be trivially copyable and have no padding, whose
  // bytes could differ between equal values.
  template <class T>
  void Add(const T& v) {
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &v, sizeof(T));
    for (unsigned char b : bytes) h_ = (h_ ^ b) * 1099511628211ull;
  }
  // A hash that lands below kFirstBuiltMesh is moved up by that amount, which keeps built meshes
  // out of the key range beneath it.
  std::uint64_t key() const { return h_ < meshkey::kFirstBuiltMesh ? h_ + meshkey::kFirstBuiltMesh : h_; }

 private:
  std::uint64_t h_ = 14695981039346656037ull;
};

/// Adds the points that bound a shape's footprint, in its object's axes.
void AddOutline(const Shape& c, std::vector<glm::vec2>& out) {
  switch (c.form) {
    case Shape::Form::Circle:
      // The corners of the square around the circle stand in for it. However the object is turned,
      // that square still holds the circle, so the bounds may come out a little wide but never cut
      // it.
      for (glm::vec2 k : {glm::vec2(-1, -1), glm::vec2(1, 1), glm::vec2(-1, 1), glm::vec2(1, -1)})
        out.push_back(c.offset + k * c.radius);
      break;
    case Shape::Form::Box: {
      const float cs = std::cos(c.boxAngle), sn = std::sin(c.boxAngle);
      for (glm::vec2 k : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
        const glm::vec2 p = k * c.halfExtents;
        out.push_back(c.offset + glm::vec2(cs * p.x - sn * p.y, sn * p.x + cs * p.y));
      }
      break;
    }
    default:
      for (auto p : c.points) out.push_back(p + c.offset);
      break;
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

// Turns the table about its x axis, so with a positive slope the end at larger y rises: at 6
// degrees, a point at y = 10 comes up by about 1.05.
glm::mat4 TableView::tilt() const {
  return glm::rotate(glm::mat4(1.0f), glm::radians(slopeDegrees), glm::vec3(1.0f, 0.0f, 0.0f));
}

// The key is made from the geometry itself, so equal shapes share one mesh and an edited shape
// gets a new key, while the mesh under the old key stays as it was. Whatever else comes to
// influence the mesh must be hashed as well. The offset is baked into the points, which is why
// AddShape uses the object's matrix alone for these forms.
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

void TableView::Grow(FrameView& out, glm::vec3 p) {
  // The first point replaces the zeros Build wrote. Without this the bounds would always take in
  // the origin: a table reaching from y = 2 to 8 would measure 0 to 8.
  if (!haveBounds_) {
    out.boundsMin = out.boundsMax = p;
    haveBounds_ = true;
    return;
  }
  out.boundsMin = glm::min(out.boundsMin, p);
  out.boundsMax = glm::max(out.boundsMax, p);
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
      // The cube is scaled by its full size, hence the doubling: half extents of 0.5 by 0.2 give
      // 1.0 by 0.4. The box is turned about its own centre first, then moved to its offset,
      // matching the corners AddOutline works out.
      item.model = objectModel * Move({c.offset, 0.0f}) *
                   glm::rotate(glm::mat4(1.0f), c.boxAngle, glm::vec3(0.0f, 0.0f, 1.0f)) *
                   Scale({c.halfExtents * 2.0f, height});
      break;
    case Shape::Form::Polygon:
    case Shape::Form::Chain:
      // A single point or none makes neither a wall nor a prism, so nothing is added to the list.
      if (c.points.size() < 2) return;
      item.mesh = Built(c, height);
      item.model = objectModel;
      break;
  }
  out.push_back(item);
}

void TableView::AddMark(const SceneObject& o, const Look& r, const std::vector<Shape*>& shapes, const std::string& mark,
                        glm::vec4 capColour, FrameView& out) const {
  // The top of the shape: a round post's cap (a bumper's mushroom), the
  // stumps' bails, or the middle of a box.
  glm::vec2 centre(0.0f);
  float radius = std::min(r.sizeX, r.sizeY) * 0.5f, top = r.height;
  const Shape* c = shapes.empty() ? nullptr : shapes.front();
  if (r.mesh == "stumps") {
    radius = r.sizeX * 0.5f;
    top = r.height * 1.25f;
  } else if (c && c->form == Shape::Form::Circle) {
    centre = c->offset;
    // The factors 1.2 and 1.25 repeat those of the cap AddObject builds, which starts at the
    // post's height and is a quarter of it thick: a post 0.4 high has its mark at 0.5. Change them
    // together, or marks will sink into the cap or float above it.
    radius = c->radius * (r.mesh == "bumper" ? 1.2f : 1.0f);
    if (r.mesh == "bumper") top = r.height * 1.25f;
  } else if (c && c->form == Shape::Form::Box) {
    centre = c->offset;
    radius = std::min(c->halfExtents.x, c->halfExtents.y);
  }
  const glm::mat4 model = tilt() * Move(o.position) * glm::mat4_cast(o.rotation) * Scale(o.scale);
  out.marks.push_back({glm::vec3(model * glm::vec4(centre, top, 1.0f)), radius * o.scale.x, mark, capColour});
}

void TableView::AddObject(const SceneObject& o, const Look& r, double now, FrameView& out, bool& sawFloor) {
  const glm::mat4 place = tilt() * Move(o.position) * glm::mat4_cast(o.rotation);
  const glm::mat4 model = place * Scale(o.scale);
  const std::string& mark = r.MarkNow();
  const glm::vec4 colour = Presented(r, mark, now);
  auto& list = colour.a < 0.999f ? out.transparent : out.opaque;
  // Remembers where this object's items begin in both lists, so the loops at the end flag only its
  // own as moving. Nothing may be inserted earlier in these lists before then.
  const std::size_t firstItem = list.size(), firstShadow = out.shadows.size();
  // Both lists are the view's own, kept from frame to frame: drawing the
  // table allocates nothing once they have grown.
  std::vector<Shape*>& shapes = shapes_;
  shapes.clear();
  for (const auto& part : o.parts())
    if (auto* c = dynamic_cast<Shape*>(part.get())) shapes.push_back(c);

  // The footprint on the table, in table axes about the object's place.
  std::vector<glm::vec2>& outline = outline_;
  outline.clear();
  for (const Shape* c : shapes) AddOutline(*c, outline);
  if (shapes.empty()) {
    outline.push_back({-r.sizeX * 0.5f, -r.sizeY * 0.5f});
    outline.push_back({r.sizeX * 0.5f, r.sizeY * 0.5f});
  }

  if (r.mesh == "sphere") {
    const Shape* c = shapes.empty() ? nullptr : shapes.front();
    const bool round = c && c->form == Shape::Form::Circle;
    const float radius = (round ? c->radius : r.sizeX * 0.5f) * o.scale.x;
    const glm::vec2 offset = round ? c->offset : glm::vec2(0.0f);
    // Uses place and not model because the radius already includes the object's scale; model would
    // apply it twice. Lifting the centre by the radius rests the ball on its object's position.
    list.push_back({meshkey::Sphere, place * Move({offset, radius}) * Scale(glm::vec3(radius)), colour, 0.8f});
    // The blob lies on the table under the ball, whatever its height.
    const glm::vec3 ground(glm::vec2(o.position) + offset, kShadowLift);
    out.shadows.push_back(
        {meshkey::Disc, tilt() * Move(ground) * Scale({radius * 1.25f, radius * 1.25f, 1.0f}), kShadowColour, 0.0f});
  } else if (r.mesh == "plane") {
    // Noting the floor stops Build from adding its own. The return below also skips the mark and
    // the moving flag, so a plane gets neither.
    sawFloor = true;
    list.push_back({meshkey::Quad, model * Scale({r.sizeX, r.sizeY, 1.0f}), colour, 0.0f, 1});
    return;  // a floor does not widen the table's bounds
  } else if (r.mesh == "stumps") {
    const glm::vec2 size(r.sizeX, r.sizeY);
    // Each post's radius is a tenth of the smaller side, held between 0.015 and 0.1. For a width
    // of 0.6 that is 0.06, and the posts stand at -0.24, 0 and 0.24, so the outer ones end exactly
    // at the edges, 0.3 from the middle.
    const float stumpRadius = std::max(0.015f, std::min(size.x / 10.0f, 0.1f));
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
    // Only the first shape gets a cap; AddMark measures the same one, so the mark sits on it.
    const Shape* c = shapes.front();
    if (r.mesh == "bumper" && c->form == Shape::Form::Circle) {
      // A mushroom cap over the post, a shade lighter: still its value's colour.
      const float capRadius = c->radius * 1.2f;
      // A channel of 0.5 becomes 0.56, and the added 0.02 lightens even black, which the factor
      // alone would not. Bright channels stop at 1.
      const glm::vec4 cap(glm::min(glm::vec3(colour) * 1.08f + 0.02f, glm::vec3(1.0f)), colour.a);
      list.push_back({meshkey::Cylinder,
                      model * Move({c->offset, r.height}) * Scale({capRadius, capRadius, r.height * 0.25f}), cap,
                      0.6f});
    }
  } else if (r.mesh == "cylinder") {
    list.push_back({meshkey::Cylinder, model * Scale({r.sizeX * 0.5f, r.sizeX * 0.5f, r.height}), colour, 0.2f});
  } else {
    list.push_back({meshkey::Cube, model * Scale({r.sizeX, r.sizeY, r.height}), colour, 0.1f});
  }
  // Grows the bounds in table axes, without the tilt, because FitTable and Build apply tilt() to
  // them later.
  for (glm::vec2 p : outline) Grow(out, o.position + o.rotation * (o.scale * glm::vec3(p, 0.0f)));
  if (!mark.empty()) AddMark(o, r, shapes, mark, colour, out);
  // What moves, and the marked targets that light up when hit.
  const Body* body = o.Find<Body>();
  if ((body && body->type != Body::Type::Static) || o.Find<Hinge>() || !mark.empty()) {
    for (std::size_t i = firstItem; i < list.size(); ++i) list[i].moves = true;
    for (std::size_t i = firstShadow; i < out.shadows.size(); ++i) out.shadows[i].moves = true;
  }
}

bool TableView::FitTable(const FrameView& out, const glm::mat4& view, float aspect, float nearPlane, float farPlane,
                         glm::mat4& projection) const {
  // The table's corners as directions from the eye; the frustum that just
  // holds them, widened one way to the area's shape.
  glm::vec2 lo(1e9f), hi(-1e9f);
  for (int i = 0; i < 8; ++i) {
    // The bits of i pick the corner: 5 is binary 101, so the largest x, the smallest y and the
    // top. The height comes from kTableTop because the bounds are grown from flat footprints and
    // know nothing of how tall the objects are.
    const glm::vec3 corner(i & 1 ? out.boundsMax.x : out.boundsMin.x, i & 2 ? out.boundsMax.y : out.boundsMin.y,
                           i & 4 ? kTableTop : 0.0f);
    const glm::vec4 seen = view * tilt() * glm::vec4(corner, 1.0f);
    // This also keeps the division below away from zero. On this return projection is untouched,
    // and Build uses the camera's own field of view.
    if (seen.z > -nearPlane) return false;  // part of the table is behind the camera: no fit
    const glm::vec2 d = glm::vec2(seen) / -seen.z;
    lo = glm::min(lo, d);
    hi = glm::max(hi, d);
  }
  const glm::vec2 centre = (lo + hi) * 0.5f;
  glm::vec2 half = (hi - lo) * (0.5f * kFitMargin);
  // Only the side that is too narrow grows, so the table always stays inside. At an aspect of 1.6,
  // halves of 1 by 1 become 1.6 by 1, and halves of 2 by 1 become 2 by 1.25.
  if (half.x < half.y * aspect)
    half.x = half.y * aspect;
  else
    half.y = half.x / aspect;
  // The extents are slopes, measured at a distance of 1, and frustum wants them at the near plane,
  // hence the factor. Its window may lie off centre, so the table is centred without turning the
  // camera.
  projection = glm::frustum((centre.x - half.x) * nearPlane, (centre.x + half.x) * nearPlane,
                            (centre.y - half.y) * nearPlane, (centre.y + half.y) * nearPlane, nearPlane, farPlane);
  return true;
}

void TableView::Build(const Scene& scene, float aspect, TableArea area, FrameView& out) {
  out.opaque.clear();
  out.transparent.clear();
  out.shadows.clear();
  out.texts.clear();
  out.marks.clear();
  out.boundsMin = out.boundsMax = glm::vec3(0.0f);
  out.area = area;
  haveBounds_ = false;
  const double now = scene.clock().gameSeconds();
  bool sawFloor = false;
  const SceneObject* cameraObject = nullptr;
  const Camera* camera = nullptr;

  for (const auto& owned : scene.objects()) {
    const SceneObject& o = *owned;
    if (!o.shown()) continue;
    if (const auto* r = o.Find<Look>(); r && r->enabled) AddObject(o, *r, now, out, sawFloor);
    if (const auto* t = o.Find<Text3D>(); t && !t->text.empty())
      out.texts.push_back({t, glm::vec3(tilt() * glm::vec4(o.position + glm::vec3(0.0f, 0.0f, kTextLift), 1.0f)),
                           t->text, t->colour, t->size, t->flashing, t->call});
    // The first shown object with a camera wins; a camera on a hidden object is not considered.
    if (!camera)
      if ((camera = o.Find<Camera>())) cameraObject = &o;
  }

  const glm::vec3 centre = (out.boundsMin + out.boundsMax) * 0.5f;
  // At least 1 each way, so an empty or tiny table still gives the overview camera a distance to
  // stand at.
  const glm::vec2 extent = glm::max(glm::vec2(out.boundsMax - out.boundsMin), glm::vec2(1.0f));
  // Goes in front of the other opaque items, so it is drawn first. With its margin, a table of 4
  // by 8 gets a floor of 5.2 by 9.2. Without bounds there is nothing to size it from, and none is
  // added.
  if (!sawFloor && haveBounds_) {
    const glm::vec3 floorAt(glm::vec2(centre), -0.002f);
    out.opaque.insert(out.opaque.begin(),
                      {meshkey::Quad, tilt() * Move(floorAt) * Scale({extent + glm::vec2(2.0f * kFloorMargin), 1.0f}),
                       floorColour, 0.0f, 1});
  }

  const glm::vec2 areaSize = glm::max(area.max - area.min, glm::vec2(0.01f));
  // The aspect of the area, not of the window: an area half as wide as a 1.6 window and of full
  // height gives 0.8. An aspect of zero or less falls back to 1.
  const float safeAspect = aspect > 0.0f ? aspect * areaSize.x / areaSize.y : 1.0f;
  CameraView& view = out.camera;
  if (camera) {
    // The camera's pose is taken without tilt(), so the table slopes beneath it, and its object's
    // scale is left out so that the view stays a pure turn and shift.
    const glm::mat4 world = Move(cameraObject->position) * glm::mat4_cast(cameraObject->rotation);
    view.view = glm::inverse(world);
    view.eye = cameraObject->position;
    view.fromScene = true;
    view.steered = camera->steered;
    const bool fitted = !camera->steered && haveBounds_ &&
                        FitTable(out, view.view, safeAspect, camera->nearPlane, camera->farPlane, view.projection);
    if (!fitted)
      view.projection = glm::perspective(glm::radians(camera->fieldOfViewDegrees), safeAspect, camera->nearPlane,
                                         camera->farPlane);
  } else {
    // An overview from behind the batting end, far enough to fit the table.
    const float fov = glm::radians(50.0f);
    // The distance at which half the larger extent just fills half the field of view. For 6 by 10
    // at an aspect of 1 it is 5 / tan(25°), about 10.7, and the eye then stands 1.15 times as far
    // back.
    const float fit = std::max(extent.y, extent.x / safeAspect) * 0.5f / std::tan(fov * 0.5f);
    const glm::vec3 target = glm::vec3(tilt() * glm::vec4(centre, 1.0f));
    view.eye = target + glm::normalize(glm::vec3(0.0f, -0.45f, 1.0f)) * fit * 1.15f;
    view.view = glm::lookAt(view.eye, target, glm::vec3(0.0f, 1.0f, 0.0f));
    view.projection = glm::perspective(fov, safeAspect, 0.1f, fit * 4.0f + 50.0f);
    view.fromScene = false;
    view.steered = false;
  }
  // Into the table's area: NDC of the whole window, squeezed onto the area.
  const glm::vec2 scale = areaSize;
  // The area is in fractions of the window counted from its top, while NDC runs upwards from -1 to
  // 1, so y changes sign. The left half, x from 0 to 0.5, gives a scale of 0.5 and a shift of
  // -0.5, which takes -1..1 to -1..0.
  const glm::vec2 shift(area.min.x + area.max.x - 1.0f, 1.0f - (area.min.y + area.max.y));
  view.projection = Move({shift, 0.0f}) * Scale({scale, 1.0f}) * view.projection;
}

std::vector<const DrawItem*> FrameView::SeeThroughOrder() const {
  std::vector<const DrawItem*> order;
  SeeThroughOrder(order);
  return order;
}

// Puts the farthest first, as blending needs, judging each item by its model's origin and not by
// its nearest surface. The pointers lead into transparent, so they hold only until that list
// changes.
void FrameView::SeeThroughOrder(std::vector<const DrawItem*>& order) const {
  order.clear();
  for (const DrawItem& item : transparent) order.push_back(&item);
  auto distance = [this](const DrawItem* i) { return glm::length(glm::vec3(i->model[3]) - camera.eye); };
  // Items as far as each other keep their order (the list's: their
  // addresses), without the buffer a stable sort asks for.
  std::sort(order.begin(), order.end(), [&](const DrawItem* a, const DrawItem* b) {
    const float da = distance(a), db = distance(b);
    return da != db ? da > db : a < b;
  });
}

}  // namespace fc
