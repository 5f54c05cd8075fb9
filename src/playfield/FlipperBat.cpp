/*
 * Drives a bat's hinge spring from its pressed state and handles balls touching it. Each frame,
 * input and play reset go through Drive, so all three apply the same settings. A contact is
 * checked against the tags for the bat's mark, and a match plays the sound and, for left and right
 * bats, records the side.
 */
#include "playfield/FlipperBat.h"

#include <string>

#include "engine/SoundSource.h"
#include "engine/Contact.h"
#include "engine/SceneObject.h"
#include "engine/Hinge.h"
#include "match/MatchState.h"

namespace fc {

namespace {

/// The tags a bat reacts to and the tag it sets, by mark.
struct MarkRule {
  BatMark mark;
  const char* counts[3];  ///< tags that count (nullptr ends the list)
  const char* sets;       ///< nullptr: the ball keeps its tag
};
// A ball tagged RightBat that meets a left bat counts and becomes LeftBat. A plain bat accepts
// Ball alone, so it ignores a ball already marked by either side.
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

void FlipperBat::OnFirstFrame() {
  hinge = object().Find<Hinge>();
  audio = object().Find<SoundSource>();
  // The joint is optional: without a hinge, Drive still reports the pressed state and contacts
  // still work.
  if (hinge) hinge->driven = true;
}

bool FlipperBat::Drive() {
  const bool down = pressed();
  if (hinge) {
    hinge->spring.strength = hitstrength;
    hinge->spring.damping = flipperDamper;
    hinge->spring.targetAngle = down ? pressedPosition : restPosition;
    hinge->limited = true;
  }
  return down;
}

void FlipperBat::OnFrame() {
  const bool down = Drive();
  if (down && kind_.soundWhilePressed && audio) audio->Play();
}

void FlipperBat::OnContactBegin(const Contact& contact) {
  if (!contact.object) return;
  const MarkRule& rule = RuleOf(kind_.mark);
  const std::string& tag = contact.object->tag();
  bool counts = false;
  for (const char* t : rule.counts) counts = counts || (t && tag == t);
  if (!counts) return;
  if (rule.sets) {
    contact.object->SetTag(rule.sets);
    // BatMark::None has no tag to set and never gets here, so anything but Right means Left.
    MatchState::Of(scene()).lastBat = kind_.mark == BatMark::Right ? MatchState::LastBat::Right
                                                                   : MatchState::LastBat::Left;
  }
  if (audio) audio->Play();
}

}  // namespace fc
