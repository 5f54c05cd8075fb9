#include "playfield/BallRescue.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/Collision.h"
#include "engine/GameObject.h"
#include "engine/Rigidbody.h"
#include "engine/Scene.h"
#include "playfield/Bot.h"
#include "playfield/PlungerBowlScript.h"

namespace fc {

namespace {
bool IsBowler(const GameObject& o) { return o.GetComponent<Bot>() || o.GetComponent<PlungerBowlScript>(); }
}  // namespace

glm::vec2 BallRescue::here() const { return {gameObject().position.x, gameObject().position.y}; }

void BallRescue::Start() { restPlace_ = here(); }

void BallRescue::OnCollisionEnter(const Collision& contact) {
  if (contact.gameObject && IsBowler(*contact.gameObject)) bowlers_.push_back(contact.gameObject);
}

void BallRescue::OnCollisionExit(const Collision& contact) {
  if (!contact.gameObject) {  // the other object is gone: it cannot hold the ball
    bowlers_.clear();
    return;
  }
  auto it = std::find(bowlers_.begin(), bowlers_.end(), contact.gameObject);
  if (it != bowlers_.end()) bowlers_.erase(it);
}

void BallRescue::Update() {
  const float dt = scene().time().deltaTime();
  if (dt <= 0.0f) return;
  if (onBowler() || glm::length(here() - restPlace_) > stillDistance) {
    restPlace_ = here();
    stillFor_ = 0.0f;
    return;
  }
  stillFor_ += dt;
  if (stillFor_ < stillSeconds) return;
  stillFor_ = 0.0f;
  ++rescues;
  // Down the table, a little to one side so a ball balanced on a post falls off.
  const float side = scene().random().Range(0, 2) == 0 ? -0.5f : 0.5f;
  if (auto* rb = gameObject().GetComponent<Rigidbody>()) rb->AddImpulse(glm::vec2(side, -1.0f) * nudge);
  scene().Log("Ball nudged after resting " + std::to_string(static_cast<int>(stillSeconds)) + " s");
}

}  // namespace fc
