#include "playfield/CatchPowerPlayScript.h"

#include <climits>

#include "engine/Contact.h"
#include "match/ScoreManager.h"

namespace fc {

namespace {

// T20 drops from ball 90 on; ODI between balls 61 and 240. The colour at the
// end of a contact: T20 only ever turns blue, ODI shows red again once the
// window has passed.
constexpr CatchPowerPlayScript::DropRule kDropRules[] = {
    {"T20", 90, INT_MAX, 200, 2, false},
    {"ODI", 61, 240, 300, 1, true},
};

}  // namespace

const CatchPowerPlayScript::DropRule* CatchPowerPlayScript::RuleFor(const std::string& format) {
  for (const DropRule& rule : kDropRules)
    if (format == rule.format) return &rule;
  return nullptr;
}

void CatchPowerPlayScript::OnFirstFrame() { StartColour(Colour::Red()); }

void CatchPowerPlayScript::OnFrame() {
  if (const DropRule* rule = RuleFor(MatchState::Of(scene()).currentFormat))
    SetColour(DropDue(*rule) ? Colour::Blue() : Colour::Red());
}

bool CatchPowerPlayScript::DropDue(const DropRule& rule) {
  powerPlay = rule.firstBall;
  powerPlayL = rule.firstBall - 1;
  powerPlayH = rule.lastBall;
  const MatchState& state = MatchState::Of(scene());
  ballBowled = state.ball;
  targetRuns = state.targetScore;
  return ballBowled >= rule.firstBall && ballBowled <= rule.lastBall && targetRuns > rule.targetAbove;
}

void CatchPowerPlayScript::OnContactBegin(const Contact& contact) {
  const DropRule* rule = RuleFor(MatchState::Of(scene()).currentFormat);
  if (!rule || TakenOff(contact.object)) return;
  if (DropDue(*rule)) {
    SetColour(Colour::Blue());
    score = rule->runs;
    // The batsman who hit the ball earns the runs of the drop.
    ScoreContact(contact, explosionStrength,
                 ScoringRow(score, ball)
                     .Is("dropped")
                     .Counts(&ScoreManager::AddFourRun, fourRun)
                     .Credits()
                     .Plays(powerAudioClip)
                     .Shows(FloatingTextTemplate, "Dropped " + std::to_string(score))
                     .Calls(EventCall::Kind::Dropped));
  } else {
    SetColour(Colour::Red());
    WicketContact(*contact.object, "caught", wicket, ball, FloatingTextCaughtTemplate, howout, EventCall::Kind::Caught,
                  AudioClip);
  }
}

void CatchPowerPlayScript::OnContactEnd(const Contact&) {
  const DropRule* rule = RuleFor(MatchState::Of(scene()).currentFormat);
  if (!rule) return;
  if (DropDue(*rule))
    SetColour(Colour::Blue());
  else if (rule->redWhenNotDue)
    SetColour(Colour::Red());
}

}  // namespace fc
