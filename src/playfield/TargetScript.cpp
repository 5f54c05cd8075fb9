/*
 * Turns a ball contact into score, sound and texts for the targets built on this class. Scoring
 * and wicket contacts share a pattern: turn away a ball already removed, find the batsman from the
 * ball's tag, open a ball in the innings story, make the score calls, then close it. A scoring
 * contact leaves the ball in play, while a wicket removes it and asks for the next one before
 * counting.
 */
#include "playfield/TargetScript.h"

#include <glm/vec2.hpp>

#include "engine/SoundSource.h"
#include "engine/Contact.h"
#include "engine/SceneObject.h"
#include "engine/Look.h"
#include "engine/Body.h"
#include "engine/Scene.h"
#include "engine/Text3D.h"
#include "match/GameManager.h"
#include "match/InningsStory.h"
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

/// The batsman on the side, as the innings story names him.
InningsStory::Striker StrikerOf(Scene& scene, TargetScript::Side side) {
  const MatchState& m = MatchState::Of(scene);
  switch (side) {
    case TargetScript::Side::Right: return {m.rBatNo, m.rightBatName, m.rightBatScore};
    case TargetScript::Side::Left: return {m.lBatNo, m.leftBatName, m.leftBatScore};
    case TargetScript::Side::None: break;
  }
  // Side::None ends here: an empty striker, so the story still gets its ball but no batsman.
  return {};
}

}  // namespace

TargetScript::Side TargetScript::SideOfTag(const std::string& tag) {
  for (const TagSide& row : kTagSides)
    if (tag == row.tag) return row.side;
  return Side::None;
}

bool TargetScript::TakenOff(const SceneObject* ball) { return ball == nullptr || ball->removed(); }

void TargetScript::ScoreContact(const Contact& contact, float explosionStrength, const ScoringRow& row) {
  if (TakenOff(contact.object)) return;
  ScoreManager& sm = ScoreManager::instance(scene());
  Push(contact, explosionStrength);

  const Side side = SideOfTag(contact.object->tag());
  InningsStory& story = InningsStory::Of(scene());
  // The striker is read before any score call, so his score is the one from before this contact.
  // Uncredited runs, such as a wide's, are passed as 0 here yet still reach the total below.
  story.BeginBall(scene(), row.contact, row.balls, StrikerOf(scene(), side), row.creditBatsman ? row.runs : 0);
  if (row.creditBatsman) {
    switch (side) {
      case Side::Right: sm.AddScoreRightBat(row.runs); break;
      case Side::Left: sm.AddScoreLeftBat(row.runs); break;
      case Side::None: break;
    }
  }
  sm.AddScore(row.runs);
  sm.AddBall(row.balls);
  // A member pointer picks the counter: a six with sixRun 1 calls AddSixRun(1), and a row without
  // Counts skips this.
  if (row.tally) (sm.*row.tally)(row.tallyAmount);
  story.EndBall(scene());
  PlaySound(row.clip);
  FlashCap();
  ShowTexts(row);
}

void TargetScript::Push(const Contact& contact, float explosionStrength) {
  const glm::vec2 centre(object().position.x, object().position.y);
  // A contact without a body gets no push but still scores.
  if (contact.body) contact.body->Blast(centre, explosionStrength, kPushRadius);
}

void TargetScript::WicketContact(SceneObject& ball, const char* contact, int wickets, int balls,
                                 const TemplateRef& howoutTemplate, const std::string& howout, EventCall::Kind call,
                                 const std::string& clip) {
  // Without this, a ball touching two wicket targets in one frame would cost two wickets and bring
  // two new balls.
  if (TakenOff(&ball)) return;
  // The removal only marks the ball (it goes at the end of the frame); the
  // tag that names the batsman is kept from before anything is counted.
  const std::string tag = ball.tag();
  InningsStory& story = InningsStory::Of(scene());
  // The story takes the striker here, before RightBatOut or LeftBatOut is called below.
  story.BeginBall(scene(), contact, balls, StrikerOf(scene(), SideOfTag(tag)), 0, contact);
  scene().Remove(ball);
  GameManager::instance(scene()).UpdateBallsOnPlayfield(-1);
  GameManager::instance(scene()).CreateNewBall();
  ScoreManager& sm = ScoreManager::instance(scene());
  sm.AddWicket(wickets);
  sm.AddBall(balls);
  PlaySound(clip);
  FlashCap();
  ShowText(howoutTemplate, howout);
  if (howoutTemplate) EventCall::Show(scene(), call, object().position);
  // With a tag that names nobody the wicket still counts, but no batsman is dismissed and batOut
  // keeps its earlier value.
  switch (SideOfTag(tag)) {
    case Side::Right:
      sm.RightBatOut();
      MatchState::Of(scene()).batOut = "RightBatOut";
      break;
    case Side::Left:
      sm.LeftBatOut();
      MatchState::Of(scene()).batOut = "LeftBatOut";
      break;
    case Side::None: break;
  }
  story.EndBall(scene());
}

void TargetScript::PlaySound(const std::string& clip) {
  // Looked up at each contact: the scene may swap the object's source.
  auto* source = object().Find<SoundSource>();
  if (!source) return;
  // The clip stays on the source afterwards, so a later call with an empty clip plays it again.
  if (!clip.empty()) source->clip = clip;
  source->Play();
}

void TargetScript::ShowTexts(const ScoringRow& row) {
  // The floating template also gates the big call and the flashing text, even when the flashing
  // template is set.
  if (!row.floatingTemplate) return;
  ShowText(row.floatingTemplate, row.floatingText);
  if (row.flashingTemplate) ShowText(row.flashingTemplate, row.flashingText);
  EventCall::Show(scene(), row.call, object().position);
}

void TargetScript::FlashCap() {
  if (auto* look = object().Find<Look>()) look->hitAt = scene().clock().gameSeconds();
}

void TargetScript::ShowText(const TemplateRef& templ, const std::string& text) {
  if (!templ) return;
  SceneObject& copy = scene().Spawn(*templ, object().position);
  if (auto* t = copy.Find<Text3D>()) t->text = text;
}

void TargetScript::StartColour(Colour colour) {
  // Found once and kept, unlike the sound source; until this has run, or when the object has no
  // Look, SetColour does nothing.
  renderer_ = object().Find<Look>();
  if (renderer_) renderer_->enabled = true;
  SetColour(colour);
}

void TargetScript::SetColour(Colour colour) {
  if (renderer_) renderer_->colour = colour;
}

}  // namespace fc
