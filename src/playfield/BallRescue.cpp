#include "playfield/BallRescue.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/Contact.h"
#include "engine/SceneObject.h"
#include "engine/Body.h"
#include "engine/Scene.h"
#include "engine/SceneSingleton.h"
#include "engine/Text3D.h"
#include "match/InningsStory.h"
#include "match/MatchState.h"
#include "playfield/EventCall.h"
#include "match/ScoreManager.h"
#include "playfield/Bot.h"
#include "playfield/FlipperBat.h"
#include "playfield/PlayedAndMissed.h"
#include "playfield/PlungerBowlScript.h"

namespace fc {

namespace {

bool IsBowler(const SceneObject& o) { return o.Find<Bot>() || o.Find<PlungerBowlScript>(); }
bool IsBat(const SceneObject& o) { return o.Find<FlipperBat>() != nullptr; }

void Forget(std::vector<const SceneObject*>& list, const SceneObject* o) {
  auto it = std::find(list.begin(), list.end(), o);
  if (it != list.end()) list.erase(it);
}

}  // namespace

glm::vec2 BallRescue::here() const { return {object().position.x, object().position.y}; }

void BallRescue::OnFirstFrame() { restPlace_ = circlePlace_ = here(); }

void BallRescue::OnContactBegin(const Contact& contact) {
  if (!contact.object) return;
  if (IsBowler(*contact.object)) bowlers_.push_back(contact.object);
  if (IsBat(*contact.object)) bats_.push_back(contact.object);
}

void BallRescue::OnContactEnd(const Contact& contact) {
  if (!contact.object) {  // the other object is gone: it cannot hold the ball
    bowlers_.clear();
    bats_.clear();
    return;
  }
  Forget(bowlers_, contact.object);
  Forget(bats_, contact.object);
}

void BallRescue::OnFrame() {
  const float dt = scene().clock().frameSeconds();
  if (dt <= 0.0f || object().removed()) return;
  inPlayFor_ = onBowler() ? 0.0f : inPlayFor_ + dt;
  if (deliverySecondsODI > 0.0f && inPlayFor_ >= deliverySecondsODI && MatchState::Of(scene()).currentFormat == "ODI") {
    CallDead();
    return;
  }
  if (nudgesHere_ > 0 && glm::length(here() - trapPlace_) > freedDistance) nudgesHere_ = 0;
  // A moving ball that keeps to one small circle (a juggle) goes nowhere;
  // a still one is left to the nudges below.
  const bool moved = glm::length(here() - restPlace_) > stillDistance;
  if (onBowler() || glm::length(here() - circlePlace_) > circleRadius) {
    circlePlace_ = here();
    circleFor_ = 0.0f;
  } else if (moved && (circleFor_ += dt) >= circleSeconds) {
    CallDead();
    return;
  }
  if (onBowler() || moved) {
    restPlace_ = here();
    stillFor_ = 0.0f;
    if (onBowler()) nudgesHere_ = 0;
    return;
  }
  stillFor_ += dt;
  if (onBat() && stillFor_ >= batSeconds) {
    CallDead();
    return;
  }
  if (stillFor_ < stillSeconds) return;
  if (nudgesHere_ >= deadAfterNudges) {
    CallDead();
    return;
  }
  Nudge();
}

void BallRescue::Nudge() {
  stillFor_ = 0.0f;
  if (nudgesHere_++ == 0) trapPlace_ = here();
  ++rescues(scene());
  // Down the table, a little to one side so a ball balanced on a post falls off.
  const float side = scene().random().Range(0, 2) == 0 ? -0.5f : 0.5f;
  if (auto* rb = object().Find<Body>()) rb->Push(glm::vec2(side, -1.0f) * nudge);
  scene().Log("Ball nudged after resting " + std::to_string(static_cast<int>(stillSeconds)) + " s");
}

void BallRescue::CallDead(const std::string& text) {
  // The game stopped in this step (the innings' last ball was counted by a
  // contact before this one): a dead ball now would count a ball too many.
  if (scene().clock().scale == 0.0f) return;
  stillFor_ = 0.0f;
  circleFor_ = 0.0f;
  inPlayFor_ = 0.0f;
  nudgesHere_ = 0;
  ++deadBalls(scene());
  if (FloatingTextTemplate) {
    SceneObject& shown = scene().Spawn(*FloatingTextTemplate, object().position);
    if (auto* t = shown.Find<Text3D>()) t->text = text.empty() ? deadBallText : text;
    EventCall::Show(scene(), text.empty() ? EventCall::Kind::DeadBall : EventCall::Kind::Dot, object().position);
  }
  // Back to the bowler, as a new ball comes: at a run-up point, at rest
  // (the named one, next to the bowler, so the next delivery comes at once).
  const SceneObject* named = deadBallRunup.empty() ? nullptr : scene().FindByName(deadBallRunup);
  const std::vector<SceneObject*> runups = named ? std::vector<SceneObject*>{} : scene().AllTagged("Runup");
  if (named || !runups.empty()) {
    const SceneObject& to = named ? *named : *runups[scene().random().Range(0, static_cast<int>(runups.size()))];
    if (auto* rb = object().Find<Body>()) {
      rb->SetPosition({to.position.x, to.position.y});
      rb->SetVelocity({0.0f, 0.0f});
      rb->SetAngularVelocity(0.0f);
    }
  }
  bats_.clear();
  restPlace_ = circlePlace_ = here();
  // A new delivery: no bat has touched it, nobody has played a shot at it.
  object().SetTag("Ball");
  if (auto* played = object().Find<PlayedAndMissed>()) played->Forget();
  scene().Log("Dead ball: back to the bowler, counted as a dot ball");
  // Last, since the ball may be the innings' last and end it.
  if (ScoreManager* sm = SceneSingleton<ScoreManager>::Find(scene())) {
    InningsStory& story = InningsStory::Of(scene());
    story.BeginBall(scene(), "dead", 1, {}, 0);
    sm->AddBall(1);
    sm->AddDotBall(1);
    story.EndBall(scene());
  }
}

}  // namespace fc
