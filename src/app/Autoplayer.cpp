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

Autoplayer::Seen Autoplayer::Look(const BatState& b, glm::vec2 ball) const {
  // x along the resting bat towards its tip, y above its face.
  const float c = std::cos(b.restAngle), s = std::sin(b.restAngle);
  const glm::vec2 d = ball - b.pivot;
  const float lx = b.along * (d.x * c + d.y * s);
  const float ly = -d.x * s + d.y * c;
  return {glm::length(d), std::atan2(ly, lx), lx};
}

bool Autoplayer::Swing(const BatState& b, glm::vec2 ball, glm::vec2 v, float gravityY) const {
  constexpr float kFrame = 1.0f / 60.0f;
  constexpr float kBallRadius = 0.25f;
  constexpr float kSwing = 0.7854f;  // the bats swing through 45 degrees
  const Seen now = Look(b, ball);
  // Where the ball will be at the end of this frame if nothing is in its way.
  const glm::vec2 next = ball + v * kFrame + glm::vec2(0.0f, 0.5f * gravityY * kFrame * kFrame);
  const Seen then = Look(b, next);
  const float reach = b.length + kBallRadius;
  const bool inReach = now.reach < reach && now.along > 0.05f && now.angle < kSwing + 0.2f;
  const bool comingIn = then.reach < reach && then.along > 0.05f && then.angle < kSwing + 0.2f;
  if (!inReach && !comingIn) return false;
  // On (or about to land on) the face, or about to roll off the tip: now or never.
  const float onFace = std::asin(std::min(1.0f, kBallRadius * 1.3f / std::max(now.reach, 0.3f)));
  if (then.angle <= onFace || now.angle <= onFace) return true;
  if (inReach && then.reach >= reach && then.along > b.length) return true;
  // Dropping through the swing: meet it at the aiming angle.
  return inReach && now.angle <= b.aim && then.angle < now.angle;
}

void Autoplayer::WorkBat(Scene& scene, BatState& b, SceneObject* ball, float now) {
  Input& in = scene.input();
  if (b.held && now >= b.releaseAt) {
    in.SetAxis(b.axis, 0.0f);
    b.held = false;
    b.ignoreUntil = now + 0.1f;
    b.aim = -1.0f;
  }
  if (b.held || now < b.ignoreUntil || !ball) return;
  auto* rb = ball->Find<Body>();
  if (!rb) return;
  const glm::vec2 p{ball->position.x, ball->position.y};
  // A new aim for each approach, drawn as the ball comes near.
  if (Look(b, p).reach > b.length + 1.5f) {
    b.aim = -1.0f;
    return;
  }
  if (b.aim < 0.0f) b.aim = glm::radians(Uniform(aimMin, aimMax));
  if (!Swing(b, p, rb->velocity(), scene.physics().gravity().y)) return;
  if (Uniform(0.0f, 1.0f) < missChance) {
    ++summary_.missedOnPurpose;
    b.ignoreUntil = now + 0.6f;
    b.aim = -1.0f;
    return;
  }
  in.SetAxis(b.axis, 1.0f);
  b.held = true;
  b.releaseAt = now + holdSeconds;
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
