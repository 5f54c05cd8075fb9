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
};

}  // namespace

int& PlayedAndMissed::misses(Scene& scene) { return scene.Shared<MissCount>().misses; }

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
      bats_.push_back(b);
    }
}

PlayedAndMissed::Bat* PlayedAndMissed::BatOf(const SceneObject* o) {
  for (Bat& b : bats_)
    if (b.object == o) return &b;
  return nullptr;
}

void PlayedAndMissed::OnContactBegin(const Contact& contact) {
  if (Bat* b = BatOf(contact.object)) {
    b->touching = true;
    b->touched = true;
    const float towards = b->bat->pressedPosition >= b->bat->restPosition ? 1.0f : -1.0f;
    NoteTouch(b->bat->pressed() && b->hinge && towards * b->hinge->velocity() > shotSpeed);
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
  const float now = static_cast<float>(scene().clock().gameSeconds());
  const glm::vec2 ball{object().position.x, object().position.y};
  const Body* body = object().Find<Body>();
  const glm::vec2 v = body ? body->velocity() : glm::vec2(0.0f);
  for (Bat& b : bats_) {
    const bool pressed = b.bat->pressed();
    if (pressed && !b.wasPressed && b.watchUntil < 0.0f && !b.touching) {
      // A swing at a ball coming down within the bat's reach.
      const bool near = glm::length(ball - b.pivot) <= b.length + reach;
      const bool coming = v.y <= 0.0f && ball.y >= b.pivot.y - reach;
      if (near && coming) {
        b.watchUntil = now + swingSeconds;
        b.touched = false;
      }
    }
    b.wasPressed = pressed;
    if (b.watchUntil < 0.0f) continue;
    if (b.touched || !pressed) {  // met it, or let go before the swing was over
      b.watchUntil = -1.0f;
      continue;
    }
    const float swung = b.hinge && b.bat->pressedPosition != b.bat->restPosition
                            ? (b.hinge->angle() - b.bat->restPosition) / (b.bat->pressedPosition - b.bat->restPosition)
                            : 1.0f;
    if (swung < swungShare && now < b.watchUntil) continue;
    b.watchUntil = -1.0f;
    if (auto* rescue = object().Find<BallRescue>()) {
      ++misses(scene());
      for (Bat& other : bats_) other.watchUntil = -1.0f;
      rescue->CallDead(missedText);
      return;
    }
  }
}

}  // namespace fc
