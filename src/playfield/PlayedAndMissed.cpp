#include "playfield/PlayedAndMissed.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/Body.h"
#include "engine/Contact.h"
#include "engine/Hinge.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Shape.h"
#include "playfield/BallRescue.h"
#include "playfield/FlipperBat.h"
#include "playfield/StumpsScript.h"

namespace fc {

namespace {

/// How far the bat's shapes reach from its pivot.
float LengthOf(const SceneObject& o) {
  float far = 0.0f;
  for (const Shape* c : o.FindAll<Shape>()) {
    if (c->form == Shape::Form::Box) far = std::max(far, std::fabs(c->offset.x) + c->halfExtents.x);
    for (glm::vec2 p : c->points) far = std::max(far, std::fabs(p.x + c->offset.x));
  }
  return far;
}

struct MissCount {
  int misses = 0;
  int blocked = 0;
  int lbws = 0;
  int edges = 0;
};

}  // namespace

int& PlayedAndMissed::misses(Scene& scene) { return scene.Shared<MissCount>().misses; }
int& PlayedAndMissed::blocked(Scene& scene) { return scene.Shared<MissCount>().blocked; }
int& PlayedAndMissed::lbws(Scene& scene) { return scene.Shared<MissCount>().lbws; }
int& PlayedAndMissed::edges(Scene& scene) { return scene.Shared<MissCount>().edges; }

float PlayedAndMissed::Swung(const Bat& b) {
  const float span = b.bat->pressedPosition - b.bat->restPosition;
  return b.hinge && span != 0.0f ? (b.hinge->angle() - b.bat->restPosition) / span : 1.0f;
}

void PlayedAndMissed::OnFirstFrame() {
  bats_.clear();
  for (const auto& o : scene().objects())
    if (auto* bat = o->Find<FlipperBat>()) {
      Bat b;
      b.object = o.get();
      b.bat = bat;
      b.hinge = o->Find<Hinge>();
      b.pivot = {o->position.x, o->position.y};
      b.length = LengthOf(*o);
      b.wasPressed = bat->pressed();
      // A bat already up when the ball comes into play counts as up from now.
      if (b.wasPressed) b.pressedSince = scene().clock().gameSeconds();
      bats_.push_back(b);
    }
}

PlayedAndMissed::Bat* PlayedAndMissed::BatOf(const SceneObject* o) {
  for (Bat& b : bats_)
    if (b.object == o) return &b;
  return nullptr;
}

StumpsScript* PlayedAndMissed::Stumps() {
  for (const auto& o : scene().objects())
    if (auto* stumps = o->Find<StumpsScript>()) return stumps;
  return nullptr;
}

void PlayedAndMissed::OnContactBegin(const Contact& contact) {
  if (Bat* b = BatOf(contact.object)) {
    b->touching = true;
    b->touched = true;
    const float towards = b->bat->pressedPosition >= b->bat->restPosition ? 1.0f : -1.0f;
    const bool swinging = b->hinge && towards * b->hinge->velocity() > shotSpeed;
    const bool pressed = b->bat->pressed();
    NoteTouch(pressed && swinging, scene().clock().gameSeconds());
    // A bat held up still, its swing over, stops the ball dead: a block.
    if (!blocks || !pressed || swinging || Swung(*b) < swungShare || object().removed()) return;
    if (scene().clock().scale == 0.0f) return;  // the innings ended in this step
    const double now = scene().clock().gameSeconds();
    if (noShotSeconds > 0.0f && b->pressedSince >= 0.0 && now - b->pressedSince >= noShotSeconds)
      if (StumpsScript* stumps = Stumps()) {
        ++lbws(scene());
        stumps->Lbw(object());
        return;
      }
    if (edgeShare > 0.0f && glm::length(contact.point - b->pivot) >= (1.0f - edgeShare) * b->length)
      if (StumpsScript* stumps = Stumps()) {
        ++edges(scene());
        stumps->CaughtBehind(object());
        return;
      }
    if (auto* rescue = object().Find<BallRescue>()) {
      ++blocked(scene());
      for (Bat& other : bats_) other.watchUntil = -1.0;
      rescue->CallDead(blockedText);
    }
  }
}

void PlayedAndMissed::OnContactEnd(const Contact& contact) {
  if (!contact.object) {
    for (Bat& b : bats_) b.touching = false;
    return;
  }
  if (Bat* b = BatOf(contact.object)) b->touching = false;
}

void PlayedAndMissed::OnFrame() {
  if (scene().clock().frameSeconds() <= 0.0f || object().removed()) return;
  // In double, as the clock keeps it: a float of the game time rounds
  // differently as the run goes on, so a swing's end would fall in another
  // frame in a later innings than in the same innings played first.
  const double now = scene().clock().gameSeconds();
  const glm::vec2 ball{object().position.x, object().position.y};
  // An object's parts are only added to: the body found first stays.
  if (!body_) body_ = object().Find<Body>();
  const Body* body = body_;
  const glm::vec2 v = body ? body->velocity() : glm::vec2(0.0f);
  for (Bat& b : bats_) {
    const bool pressed = b.bat->pressed();
    if (pressed && !b.wasPressed && b.watchUntil < 0.0 && !b.touching) {
      // A swing at a ball coming down within the bat's reach. A ball going up
      // the table counts only (with `anyWay`) before a bat has met it: one a
      // bat just hit is on its way, and a second press at it misses nothing.
      const bool near = glm::length(ball - b.pivot) <= b.length + reach;
      const bool towards = v.y <= 0.0f || (anyWay && touch_ == Touch::None);
      const bool coming = towards && ball.y >= b.pivot.y - below;
      if (near && coming) {
        b.watchUntil = now + swingSeconds;
        b.touched = false;
        b.swungMost = 0.0f;
      }
    }
    if (pressed && !b.wasPressed) b.pressedSince = now;
    if (!pressed) b.pressedSince = -1.0;
    b.wasPressed = pressed;
    if (b.watchUntil < 0.0) continue;
    if (b.touched) {  // met it
      b.watchUntil = -1.0;
      continue;
    }
    const float swung = Swung(b);
    b.swungMost = std::max(b.swungMost, swung);
    // Let go before the swing was over: a swing all the same once the bat
    // went a share of the way (a quick tap at the ball is no way out).
    if (!pressed && b.swungMost < tapShare) {
      b.watchUntil = -1.0;
      continue;
    }
    if (pressed && swung < swungShare && now < b.watchUntil) continue;
    b.watchUntil = -1.0;
    if (auto* rescue = object().Find<BallRescue>()) {
      ++misses(scene());
      for (Bat& other : bats_) other.watchUntil = -1.0;
      rescue->CallDead(missedText);
      return;
    }
  }
}

}  // namespace fc
