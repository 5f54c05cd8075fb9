#include "playfield/TargetScript.h"

#include <glm/vec2.hpp>

#include "engine/AudioSource.h"
#include "engine/Collision.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/Rigidbody.h"
#include "engine/Scene.h"
#include "engine/Text3D.h"
#include "match/GameManager.h"
#include "match/ScoreManager.h"

namespace fc {

namespace {

/// The ball's tags and the batsman each names.
struct TagSide {
  const char* tag;
  TargetScript::Side side;
};
constexpr TagSide kTagSides[] = {
    {"RightBat", TargetScript::Side::Right},
    {"Ball", TargetScript::Side::Right},
    {"LeftBat", TargetScript::Side::Left},
};

}  // namespace

TargetScript::Side TargetScript::SideOfTag(const std::string& tag) {
  for (const TagSide& row : kTagSides)
    if (tag == row.tag) return row.side;
  return Side::None;
}

bool TargetScript::TakenOff(const GameObject* ball) { return ball == nullptr || ball->destroyed(); }

void TargetScript::ScoreContact(const Collision& contact, float explosionStrength, const ScoringRow& row) {
  if (TakenOff(contact.gameObject)) return;
  ScoreManager& sm = *ScoreManager::instance;
  const glm::vec2 centre(gameObject().position.x, gameObject().position.y);
  if (contact.rigidbody) contact.rigidbody->AddExplosionForce(explosionStrength, centre, kPushRadius);

  if (row.creditBatsman) {
    switch (SideOfTag(contact.gameObject->tag())) {
      case Side::Right: sm.AddScoreRightBat(row.runs); break;
      case Side::Left: sm.AddScoreLeftBat(row.runs); break;
      case Side::None: break;
    }
  }
  sm.AddScore(row.runs);
  sm.AddBall(row.balls);
  if (row.tally) (sm.*row.tally)(row.tallyAmount);
  PlaySound(row.clip);
  ShowTexts(row);
}

void TargetScript::WicketContact(GameObject& ball, int wickets, int balls, const TemplateRef& howoutTemplate,
                                 const std::string& howout, const std::string& clip) {
  if (TakenOff(&ball)) return;
  // The removal only marks the ball (it goes at the end of the frame); the
  // tag that names the batsman is kept from before anything is counted.
  const std::string tag = ball.tag();
  scene().Destroy(ball);
  GameManager::instance->UpdateBallsOnPlayfield(-1);
  GameManager::instance->CreateNewBall();
  ScoreManager& sm = *ScoreManager::instance;
  sm.AddWicket(wickets);
  sm.AddBall(balls);
  PlaySound(clip);
  ShowText(howoutTemplate, howout);
  switch (SideOfTag(tag)) {
    case Side::Right:
      sm.RightBatOut();
      ScoreManager::batOut = "RightBatOut";
      break;
    case Side::Left:
      sm.LeftBatOut();
      ScoreManager::batOut = "LeftBatOut";
      break;
    case Side::None: break;
  }
}

void TargetScript::PlaySound(const std::string& clip) {
  // Looked up at each contact: the scene may swap the object's source.
  auto* source = gameObject().GetComponent<AudioSource>();
  if (!source) return;
  if (!clip.empty()) source->clip = clip;
  source->Play();
}

void TargetScript::ShowTexts(const ScoringRow& row) {
  if (!row.floatingTemplate) return;
  ShowText(row.floatingTemplate, row.floatingText);
  if (row.flashingTemplate) ShowText(row.flashingTemplate, row.flashingText);
}

void TargetScript::ShowText(const TemplateRef& templ, const std::string& text) {
  if (!templ) return;
  GameObject& copy = scene().Instantiate(*templ, gameObject().position);
  if (auto* t = copy.GetComponent<Text3D>()) t->text = text;
}

void TargetScript::StartColour(Colour colour) {
  renderer_ = gameObject().GetComponent<MeshRenderer>();
  if (renderer_) renderer_->enabled = true;
  SetColour(colour);
}

void TargetScript::SetColour(Colour colour) {
  if (renderer_) renderer_->colour = colour;
}

}  // namespace fc
