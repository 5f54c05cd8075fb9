#include "playfield/TwoRunScript.h"

#include "engine/Contact.h"
#include "engine/Ui.h"
#include "match/ScoreManager.h"
#include "screens/UIManager.h"

namespace fc {

namespace {

/// Power-play length by format; any other format gets the last row's.
struct PowerPlayRow {
  const char* format;
  int balls;
};
constexpr PowerPlayRow kPowerPlays[] = {{"T20", 36}};
constexpr int kOtherFormatPowerPlay = 60;

}  // namespace

int TwoRunScript::PowerPlayLimit(const std::string& format) {
  for (const PowerPlayRow& row : kPowerPlays)
    if (format == row.format) return row.balls;
  return kOtherFormatPowerPlay;
}

void TwoRunScript::OnFirstFrame() { StartColour(Colour::Yellow()); }

void TwoRunScript::OnFrame() { ShowPowerPlayState(); }

bool TwoRunScript::ShowPowerPlayState() {
  const MatchState& match = MatchState::Of(scene());
  powerPlay = PowerPlayLimit(match.currentFormat);
  ballBowled = match.ball;
  const bool within = ballBowled <= powerPlay;
  SetColour(within ? Colour::Yellow() : Colour::Blue());
  score = within ? 4 : 2;
  // Asked every frame; the text changes twice an innings at most.
  std::string& text = UIManager::instance(scene()).powerPlayText->text;
  if (const char* shown = within ? "PowerPlay" : ""; text != shown) text = shown;
  return within;
}

void TwoRunScript::OnContactBegin(const Contact& contact) {
  if (TakenOff(contact.object)) return;
  // Within the power play the contact is a four in all but the place.
  const bool power = ShowPowerPlayState();
  ScoreContact(contact, explosionStrength,
               ScoringRow(score, ball)
                   .Is("two")
                   .Counts(power ? &ScoreManager::AddFourRun : &ScoreManager::AddTwoRun, power ? fourRun : twoRun)
                   .Credits()
                   .Plays(power ? powerAudioClip : AudioClip)
                   .Shows(FloatingTextTemplate, (power ? "Power " : "") + std::to_string(score))
                   .Calls(power ? EventCall::Kind::Four : EventCall::Kind::Two));
}

void TwoRunScript::OnContactEnd(const Contact&) { ShowPowerPlayState(); }

}  // namespace fc
