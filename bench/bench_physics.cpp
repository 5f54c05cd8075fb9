// The reference the game's physics cost is measured against: a bare Box2D
// program stepping the world of the default table, read from the same table
// file (its bodies, shapes, hinges, gravity and rate, 8 and 3 iterations,
// the game's stubbed step timers), with nothing of the game around it: no
// scene, no behaviours, no contact queue. The ball is launched up the lane
// from the run-up as the bowler would, again whenever it drains or after a
// ball's time, and the bats flap on a fixed beat, so the world works about
// as hard as in an autoplayed innings.
//
//   build/bench/bench_physics
//
// The time of one BM_BarePhysicsStep set beside the game's own time a step
// (BM_AutoplayInningsT20 of bench_frame, over its `steps` counter) is the
// game's cost over the bare physics.

#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <box2d/box2d.h>
#include <nlohmann/json.hpp>

namespace fc::physics_detail {
extern const bool kPhysicsTimersReplaced;  // links the game's stand-in timers in
}

namespace {

using nlohmann::json;

constexpr float kDeg = 0.017453292519943295f;
const char* const kTable = FC_SOURCE_DIR "/data/tables/default.json";

b2Vec2 Vec(const json& v) { return {v.at(0).get<float>(), v.at(1).get<float>()}; }

/// The world of one table file, as Box2D alone.
struct BareTable {
  b2World world{b2Vec2(0.0f, -9.81f)};
  float step = 1.0f / 480.0f;
  std::vector<b2RevoluteJoint*> bats;
  std::vector<float> batSigns;
  b2Body* ball = nullptr;
  b2Vec2 runup{0.0f, 0.0f};
  std::map<std::string, int16> groups;

  explicit BareTable(const std::string& path) {
    std::ifstream in(path);
    const json table = json::parse(in);
    world.SetGravity(Vec(table.at("gravity")));
    step = 1.0f / table.value("physicsRate", 480.0f);
    const b2BodyDef groundDef;
    b2Body* ground = world.CreateBody(&groundDef);
    for (const json& o : table.at("objects")) {
      if (!o.value("shown", true)) continue;
      if (o.value("tag", "") == "Runup" && runup.LengthSquared() == 0.0f) runup = Vec(o.at("position"));
      if (!o.contains("shape") && !o.contains("shapes")) continue;
      b2Body* body = Build(o);
      if (o.contains("hinge")) {
        const json& h = o.at("hinge");
        b2RevoluteJointDef def;
        def.Initialize(ground, body, body->GetWorldPoint(Vec(h.at("anchor"))));
        const float sign = h.value("axis", 1.0f) < 0.0f ? -1.0f : 1.0f;
        float lo = sign * Vec(h.at("limits")).x * kDeg, hi = sign * Vec(h.at("limits")).y * kDeg;
        if (lo > hi) std::swap(lo, hi);
        def.enableLimit = true;
        def.lowerAngle = lo;
        def.upperAngle = hi;
        bats.push_back(static_cast<b2RevoluteJoint*>(world.CreateJoint(&def)));
        batSigns.push_back(sign);
      }
    }
    ball = Build(table.at("templates").at(table.at("ball").get<std::string>()), true);
  }

  b2Body* Build(const json& o, bool isBall = false) {
    b2BodyDef def;
    if (o.contains("position")) def.position = Vec(o.at("position"));
    if (o.contains("rotation") && o.at("rotation").is_number()) def.angle = o.at("rotation").get<float>() * kDeg;
    const json body = o.value("body", json::object());
    if (o.contains("body")) def.type = body.value("type", "dynamic") == "static" ? b2_staticBody : b2_dynamicBody;
    def.bullet = body.value("bullet", false);
    def.linearDamping = body.value("linearDamping", 0.0f);
    def.angularDamping = body.value("angularDamping", 0.0f);
    def.gravityScale = body.value("gravityScale", 1.0f);
    b2Body* b = world.CreateBody(&def);
    const json shapes = o.contains("shapes") ? o.at("shapes") : json::array({o.at("shape")});
    for (const json& s : shapes) AddShape(*b, s);
    if (def.type == b2_dynamicBody && body.contains("mass")) {
      b2MassData md;
      b->GetMassData(&md);
      const float k = body.at("mass").get<float>() / md.mass;
      md.mass *= k;
      md.I *= k;
      b->SetMassData(&md);
    }
    if (isBall) b->SetEnabled(false);
    return b;
  }

  void AddShape(b2Body& b, const json& s) {
    const std::string form = s.at("form");
    const b2Vec2 offset = s.contains("offset") ? Vec(s.at("offset")) : b2Vec2(0.0f, 0.0f);
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2ChainShape chain;
    b2Shape* shape = &circle;
    if (form == "circle") {
      circle.m_radius = s.at("radius");
      circle.m_p = offset;
    } else if (form == "box") {
      const b2Vec2 size = Vec(s.at("size"));
      polygon.SetAsBox(size.x / 2, size.y / 2, offset, s.value("angle", 0.0f) * kDeg);
      shape = &polygon;
    } else {
      std::vector<b2Vec2> points;
      for (const json& p : s.at("points")) points.push_back(Vec(p) + offset);
      if (form == "polygon") {
        polygon.Set(points.data(), static_cast<int>(points.size()));
        shape = &polygon;
      } else if (s.value("loop", false)) {
        chain.CreateLoop(points.data(), static_cast<int>(points.size()));
        shape = &chain;
      } else {
        chain.CreateChain(points.data(), static_cast<int>(points.size()), points.front(), points.back());
        shape = &chain;
      }
    }
    b2FixtureDef f;
    f.shape = shape;
    f.density = s.value("density", 1.0f);
    f.friction = s.value("friction", 0.2f);
    f.restitution = s.value("restitution", 0.0f);
    f.isSensor = s.value("sensor", false);
    if (s.contains("passGroup")) {
      auto [it, added] = groups.emplace(s.at("passGroup").get<std::string>(), static_cast<int16>(-1 - groups.size()));
      f.filter.groupIndex = it->second;
    }
    b.CreateFixture(&f);
  }

  /// A ball up the lane from the run-up, as the bowler kicks it.
  void Bowl() {
    ball->SetEnabled(true);
    ball->SetTransform(runup, 0.0f);
    ball->SetLinearVelocity(b2Vec2(0.0f, 14.0f));
    ball->SetAngularVelocity(0.0f);
  }

  /// One step; the bats held up for half of every second, down for the rest.
  void Step(long n) {
    const float t = static_cast<float>(n) * step;
    const float target = std::fmod(t, 3.0f) < 0.25f ? 70.0f * kDeg : 0.0f;
    for (std::size_t i = 0; i < bats.size(); ++i) {
      b2RevoluteJoint* j = bats[i];
      const float s = batSigns[i];
      const float torque = 400.0f * (target - s * j->GetJointAngle()) - 20.0f * s * j->GetJointSpeed();
      j->GetBodyB()->ApplyTorque(s * torque, true);
    }
    world.Step(step, 8, 3);
    if (ball->GetPosition().y < -10.5f || n % static_cast<long>(6.0f / step) == 0) Bowl();
  }
};

void BM_BarePhysicsStep(benchmark::State& state) {
  if (!fc::physics_detail::kPhysicsTimersReplaced) {
    state.SkipWithError("the physics library's own step timers are in use");
    return;
  }
  BareTable table(kTable);
  table.Bowl();
  long n = 0;
  for (auto _ : state) table.Step(++n);
  state.counters["bodies"] = table.world.GetBodyCount();
}
BENCHMARK(BM_BarePhysicsStep)->Iterations(200000);

}  // namespace

BENCHMARK_MAIN();
