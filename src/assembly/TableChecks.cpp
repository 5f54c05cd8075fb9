/*
 * Refuses a table at the first value out of range, by an exception that carries the place in the
 * file. The shape and body checks take values already read and use the node to see which members
 * the file wrote and to point at them in the message. `CheckPlayable` looks at the finished table
 * instead, since its rules span several objects and templates.
 */
#include "assembly/TableChecks.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "assembly/TableNode.h"

namespace fc {

namespace {

// `std::to_string` writes six decimals, so 0.005 comes as "0.005000" and is cut to "0.005"; 1000
// is cut to "1000." and then loses the point, which has kept its own zeros from being stripped.
std::string Text(float v) {
  std::string s = std::to_string(v);
  s.erase(s.find_last_not_of('0') + 1);
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

void Within(float v, float lo, float hi, const TableNode& at, const char* what) {
  // Written as a negated "inside" test so that a NaN, which fails both comparisons, is refused
  // too.
  if (!(v >= lo && v <= hi))
    at.Fail(std::string(what) + " goes from " + Text(lo) + " to " + Text(hi) + ", got " + Text(v));
}

// Positive when `b` points counter-clockwise of `a`, zero when they are parallel.
float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

void CheckPolygon(const std::vector<glm::vec2>& p, const TableNode& at) {
  const std::size_t k = p.size();
  if (k < 3 || k > 8) at.Fail("a polygon has 3 to 8 points");
  // Box2D welds points closer than its tolerance and then needs 3 left.
  for (std::size_t i = 0; i < k; ++i)
    for (std::size_t j = i + 1; j < k; ++j)
      if (glm::length(p[i] - p[j]) < TableChecks::kMinEdge)
        at.Fail("points " + std::to_string(i) + " and " + std::to_string(j) + " of a polygon lie closer than " +
                Text(TableChecks::kMinEdge) + ": they weld into one");
  // Convex and counter-clockwise, every corner a real turn, with an area.
  float area = 0.0f;
  // The indices wrap, so k points give k corners and k edges, the closing ones included.
  for (std::size_t i = 0; i < k; ++i) {
    const glm::vec2 a = p[i], b = p[(i + 1) % k], d = p[(i + 2) % k];
    // A straight corner gives 0 and a clockwise one a negative value, so both are refused. The
    // corner (0,0), (1,0), (1,1) gives 1 and passes.
    if (Cross(b - a, d - b) <= TableChecks::kLinearSlop * TableChecks::kLinearSlop)
      at.Fail("a polygon must be convex, its points counter-clockwise");
    // The sum is twice the enclosed area: a unit square adds 0, 1, 1 and 0, which halves to 1.
    area += Cross(a, b);
  }
  if (area * 0.5f < TableChecks::kMinEdge * TableChecks::kMinEdge) at.Fail("a polygon needs an area");
}

void CheckChain(const std::vector<glm::vec2>& p, bool loop, const TableNode& at) {
  if (p.size() < (loop ? 3u : 2u)) at.Fail(loop ? "a loop needs at least 3 points" : "a chain needs at least 2 points");
  // A loop has one more edge, from the last point back to the first: four points make four edges
  // as a loop and three as an open chain. The size check above also keeps the subtraction from
  // wrapping on an empty list.
  const std::size_t edges = loop ? p.size() : p.size() - 1;
  for (std::size_t i = 0; i < edges; ++i) {
    const std::size_t j = (i + 1) % p.size();
    if (glm::length(p[j] - p[i]) < TableChecks::kMinEdge)
      at.Fail("points " + std::to_string(i) + " and " + std::to_string(j) + " of a chain lie closer than " +
              Text(TableChecks::kMinEdge) + " (the physics cannot hold so short an edge)");
  }
}

}  // namespace

void TableChecks::CheckPoint(glm::vec2 p, const TableNode& at) {
  // Each axis is tested alone, so the bound is a square and the corner (1000, 1000) still passes.
  if (std::fabs(p.x) > kWorldBound || std::fabs(p.y) > kWorldBound)
    at.Fail("a point lies farther than " + Text(kWorldBound) + " from the table's centre");
}

void TableChecks::CheckShape(const Shape& s, const TableNode& at) {
  // These members are optional, and only those the file writes are checked.
  if (at.Has("offset")) CheckPoint(s.offset, at.At("offset"));
  if (at.Has("friction")) Within(s.friction, 0.0f, 10.0f, at.At("friction"), "friction");
  if (at.Has("restitution")) Within(s.restitution, 0.0f, 2.0f, at.At("restitution"), "restitution");
  if (at.Has("density")) Within(s.density, 0.0f, 1e4f, at.At("density"), "density");
  switch (s.form) {
    case Shape::Form::Circle: Within(s.radius, kLinearSlop, kMaxRadius, at.At("radius"), "a radius"); break;
    case Shape::Form::Box:
      // The half extents are doubled because the file and the message speak of whole sides. Half
      // extents of 0.5 and 0.004 give a smaller side of 0.008, below the 0.01 allowed.
      Within(std::min(s.halfExtents.x, s.halfExtents.y) * 2.0f, kMinEdge, 2.0f * kWorldBound, at.At("size"),
             "a box's smaller side");
      Within(std::max(s.halfExtents.x, s.halfExtents.y) * 2.0f, kMinEdge, 2.0f * kWorldBound, at.At("size"),
             "a box's larger side");
      break;
    case Shape::Form::Polygon:
    case Shape::Form::Chain: {
      const TableNode points = at.At("points");
      // Each point is checked against its own node first, so the message can name its index; the
      // rules between points follow.
      for (std::size_t i = 0; i < s.points.size(); ++i) CheckPoint(s.points[i], points.At(i));
      if (s.form == Shape::Form::Polygon)
        CheckPolygon(s.points, points);
      else
        CheckChain(s.points, s.loop, points);
      break;
    }
  }
}

void TableChecks::CheckBody(const Body& b, const TableNode& at) {
  // A mass must lie above zero, while the density of a shape may be 0.
  if (at.Has("mass")) Within(b.mass, 1e-4f, 1e4f, at.At("mass"), "a mass");
  if (at.Has("linearDamping")) Within(b.linearDamping, 0.0f, 100.0f, at.At("linearDamping"), "damping");
  if (at.Has("angularDamping")) Within(b.angularDamping, 0.0f, 100.0f, at.At("angularDamping"), "damping");
  if (at.Has("gravityScale")) Within(b.gravityScale, -100.0f, 100.0f, at.At("gravityScale"), "a gravity scale");
}

void TableChecks::CheckPlayable(const TableData& t) {
  auto fail = [](const std::string& pointer, const std::string& object, const std::string& what) {
    throw TableError(pointer, object, what);
  };
  if (t.objects.empty()) fail("/objects", "", "a table needs objects to play on");
  // Only placed objects count: a tag or behaviour found on a template alone does not satisfy the
  // tests below.
  const auto has = [&t](auto test) { return std::any_of(t.objects.begin(), t.objects.end(), test); };
  if (!has([](const ObjectData& o) { return o.tag == "Runup"; }))
    fail("/objects", "", "no run-up point: new balls appear on objects tagged \"Runup\"");
  // `kind` is followed without a test, so each behaviour must have it set by now.
  if (!has([](const ObjectData& o) {
        return std::any_of(o.behaviours.begin(), o.behaviours.end(),
                           [](const BehaviourData& b) { return b.kind->name == "StumpsScript"; });
      }))
    fail("/objects", "", "no stumps: an innings needs an object with a StumpsScript");
  const auto ball = std::find_if(t.templates.begin(), t.templates.end(),
                                 [&t](const ObjectData& o) { return o.name == t.ball; });
  if (ball == t.templates.end()) fail("/ball", "", "no template named \"" + t.ball + "\"");
  // The message points at the template when the body is absent and at its type when the body is
  // there but not dynamic.
  if (!ball->body || ball->body->type != Body::Type::Dynamic)
    fail(ball->place + (ball->body ? "/body/type" : ""), ball->name, "the ball needs a dynamic body");
  // `none_of` is true for an empty list, so a ball without shapes is refused here as well.
  if (std::none_of(ball->shapes.begin(), ball->shapes.end(), [](const Shape& s) { return !s.sensor; }))
    fail(ball->place, ball->name, "the ball needs a shape that is not a sensor");
}

}  // namespace fc
