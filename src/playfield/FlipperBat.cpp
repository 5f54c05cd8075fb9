#include "playfield/FlipperBat.h"

#include <string>

#include "engine/AudioSource.h"
#include "engine/Collision.h"
#include "engine/GameObject.h"
#include "engine/HingeJoint.h"

namespace fc {

namespace {

/// The tags a bat reacts to and the tag it sets, by mark.
struct MarkRule {
  BatMark mark;
  const char* counts[3];  ///< tags that count (nullptr ends the list)
  const char* sets;       ///< nullptr: the ball keeps its tag
};
constexpr MarkRule kMarkRules[] = {
    {BatMark::None, {"Ball", nullptr, nullptr}, nullptr},
    {BatMark::Left, {"Ball", "RightBat", "LeftBat"}, "LeftBat"},
    {BatMark::Right, {"Ball", "LeftBat", "RightBat"}, "RightBat"},
};

const MarkRule& RuleOf(BatMark mark) {
  for (const MarkRule& r : kMarkRules)
    if (r.mark == mark) return r;
  return kMarkRules[0];
}

}  // namespace

void FlipperBat::Start() {
  hinge = gameObject().GetComponent<HingeJoint>();
  audio = gameObject().GetComponent<AudioSource>();
  if (hinge) hinge->useSpring = true;
}

void FlipperBat::Update() {
  const bool down = pressed();
  if (hinge) {
    hinge->spring.spring = hitstrength;
    hinge->spring.damper = flipperDamper;
    hinge->spring.targetPosition = down ? pressedPosition : restPosition;
    hinge->useLimits = true;
  }
  if (down && kind_.soundWhilePressed && audio) audio->Play();
}

void FlipperBat::OnCollisionEnter(const Collision& contact) {
  if (!contact.gameObject) return;
  const MarkRule& rule = RuleOf(kind_.mark);
  const std::string& tag = contact.gameObject->tag();
  bool counts = false;
  for (const char* t : rule.counts) counts = counts || (t && tag == t);
  if (!counts) return;
  if (rule.sets) contact.gameObject->SetTag(rule.sets);
  if (audio) audio->Play();
}

}  // namespace fc
