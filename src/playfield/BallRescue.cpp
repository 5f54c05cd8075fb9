#include "playfield/BallRescue.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/Contact.h"
#include "engine/SceneObject.h"
#include "engine/Body.h"
#include "engine/Scene.h"
#include "playfield/Bot.h"
#include "playfield/PlungerBowlScript.h"

namespace fc {

namespace {
bool IsBowler(const SceneObject& o) { return o.Find<Bot>() || o.Find<PlungerBowlScript>(); }
}  // namespace

glm::vec2 BallRescue::here() const { return {object().position.x, object().position.y}; }

void BallRescue::OnFirstFrame() { restPlace_ = here(); }

void BallRescue::OnContactBegin(const Contact& contact) {
  if (contact.object && IsBowler(*contact.object)) bowlers_.push_back(contact.object);
}

void BallRescue::OnContactEnd(const Contact& contact) {
  if (!contact.object) {  // the other object is gone: it cannot hold the ball
    bowlers_.clear();
    return;
  }
  auto it = std::find(bowlers_.begin(), bowlers_.end(), contact.object);
  if (it != bowlers_.end()) bowlers_.erase(it);
}

void BallRescue::OnFrame() {
  const float dt = scene().clock().frameSeconds();
  if (dt <= 0.0f) return;
  if (onBowler() || glm::length(here() - restPlace_) > stillDistance) {
    restPlace_ = here();
    stillFor_ = 0.0f;
    return;
  }
  stillFor_ += dt;
  if (stillFor_ < stillSeconds) return;
  stillFor_ = 0.0f;
  ++rescues(scene());
  // Down the table, a little to one side so a ball balanced on a post falls off.
  const float side = scene().random().Range(0, 2) == 0 ? -0.5f : 0.5f;
  if (auto* rb = object().Find<Body>()) rb->Push(glm::vec2(side, -1.0f) * nudge);
  scene().Log("Ball nudged after resting " + std::to_string(static_cast<int>(stillSeconds)) + " s");
}

}  // namespace fc
