#include "app/Autoplayer.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/Shape.h"
#include "engine/SceneObject.h"
#include "engine/Input.h"
#include "engine/Body.h"
#include "engine/Scene.h"
#include "playfield/AxisFlipperBat.h"
#include "playfield/BallRescue.h"
#include "playfield/PlungerBowlScript.h"

namespace fc {

namespace {

/// The tags a ball in play carries.
constexpr const char* kBallTags[] = {"Ball", "LeftBat", "RightBat"};

/// The input axis of an axis bat ("" for a button bat).
std::string AxisOf(const SceneObject& o) {
  if (auto* b = o.Find<LeftFlipperBatScript>()) return b->inputName;
  if (auto* b = o.Find<RightFlipperBatScript>()) return b->inputName;
  if (auto* b = o.Find<FlipperBatScript>()) return b->inputName;
  return "";
}

/// How far the bat reaches from its pivot, and to which side of its x axis.
void Reach(const SceneObject& o, float* length, float* along) {
  float lo = 0.0f, hi = 0.0f;
  for (const Shape* c : o.FindAll<Shape>()) {
    if (c->form == Shape::Form::Box) {
      lo = std::min(lo, c->offset.x - c->halfExtents.x);
      hi = std::max(hi, c->offset.x + c->halfExtents.x);
    }
    for (glm::vec2 p : c->points) {
      lo = std::min(lo, p.x + c->offset.x);
      hi = std::max(hi, p.x + c->offset.x);
    }
  }
  *along = hi >= -lo ? 1.0f : -1.0f;
  *length = std::max(hi, -lo);
}

}  // namespace

Autoplayer::Autoplayer(std::uint64_t seed) : random_(seed) {}

float Autoplayer::Uniform(float lo, float hi) { return random_.Between(lo, hi); }

void Autoplayer::FindTable(Scene& scene) {
  bats_.clear();
  plunger_ = nullptr;
  for (const auto& o : scene.objects()) {
    if (auto* p = o->Find<PlungerBowlScript>()) plunger_ = p;
    auto* bat = o->Find<FlipperBat>();
    if (!bat) continue;
    BatState b;
    b.object = o.get();
    b.bat = bat;
    b.axis = AxisOf(*o);
    b.pivot = {o->position.x, o->position.y};
    b.restAngle = 2.0f * std::atan2(o->rotation.z, o->rotation.w);
    Reach(*o, &b.length, &b.along);
    if (!b.axis.empty()) bats_.push_back(b);
  }
  tableFound_ = !bats_.empty();
}

SceneObject* Autoplayer::FindBall(Scene& scene) const {
  for (const char* tag : kBallTags)
    if (SceneObject* b = scene.FirstTagged(tag); b && !b->removed()) return b;
  return nullptr;
}

bool Autoplayer::Approaching(const BatState& b, glm::vec2 ball, glm::vec2 v) const {
  // The ball in the bat's resting frame: x along the bat, y above its face.
  const float c = std::cos(b.restAngle), s = std::sin(b.restAngle);
  const glm::vec2 d = ball - b.pivot;
  const float lx = b.along * (d.x * c + d.y * s);
  const float ly = -d.x * s + d.y * c;
  const float vy = -v.x * s + v.y * c;
  if (lx < 0.1f || lx > b.length + 0.3f || ly < 0.0f) return false;
  // Falling onto the face: press when it will arrive within the swing.
  if (vy < -0.5f) return (ly - 0.3f) / -vy < 0.1f;
  // Rolling down the resting bat towards its tip: flick it.
  return ly < 0.6f && lx > 0.5f * b.length;
}

void Autoplayer::WorkBat(Scene& scene, BatState& b, SceneObject* ball, float now) {
  Input& in = scene.input();
  if (b.held && now >= b.releaseAt) {
    in.SetAxis(b.axis, 0.0f);
    b.held = false;
    b.ignoreUntil = now + 0.12f;
  }
  if (b.pressAt >= 0.0f && now >= b.pressAt) {
    in.SetAxis(b.axis, 1.0f);
    b.held = true;
    b.releaseAt = now + holdSeconds;
    b.pressAt = -1.0f;
  }
  if (b.held || b.pressAt >= 0.0f || now < b.ignoreUntil || !ball) return;
  auto* rb = ball->Find<Body>();
  if (!rb) return;
  if (!Approaching(b, {ball->position.x, ball->position.y}, rb->velocity())) return;
  if (Uniform(0.0f, 1.0f) < missChance) {
    ++summary_.missedOnPurpose;
    b.ignoreUntil = now + 0.6f;
    return;
  }
  b.pressAt = now + Uniform(reactionMin, reactionMax);
  ++summary_.presses;
}

void Autoplayer::WorkPlunger(Scene& scene, SceneObject* ball, float now) {
  if (!plunger_) return;
  Input& in = scene.input();
  const bool resting = ball && plunger_->ballReady() && glm::length(ball->Find<Body>()->velocity()) < 0.5f;
  if (!charging_) {
    if (!resting) return;
    in.PressKey(KeyName::Down);
    charging_ = true;
    chargeUntil_ = now + Uniform(chargeMin, chargeMax);
    return;
  }
  if (now >= chargeUntil_ || !plunger_->ballReady()) {
    in.ReleaseKey(KeyName::Down);
    charging_ = false;
    ++summary_.launches;
  }
}

void Autoplayer::WorkBlind(Scene& scene) {
  const bool up = strategy_.BlindPressed(summary_.frames);
  for (BatState& b : bats_) {
    if (up && !b.held) ++summary_.presses;
    b.held = up;
    scene.input().SetAxis(b.axis, up ? 1.0f : 0.0f);
  }
}

void Autoplayer::Step(Scene& scene) {
  if (!tableFound_) FindTable(scene);
  summary_.rescues = BallRescue::rescues(scene);
  // A break in play: close the interstitial as soon as it lets itself be closed.
  if (scene.ui().IsVisible("adInterstitialClose")) scene.ui().Click("adInterstitialClose");
  const float now = static_cast<float>(scene.clock().gameSeconds());
  SceneObject* ball = FindBall(scene);
  if (strategy_.kind == AutoplayStrategy::Kind::Watch) {
    for (BatState& b : bats_) WorkBat(scene, b, ball, now);
  } else {
    WorkBlind(scene);
  }
  WorkPlunger(scene, ball, now);
  ++summary_.frames;
}

}  // namespace fc
