#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/PrefsStore.h"
#include "journeys/JourneyRun.h"
#include "teams/PresetTeams.h"

namespace fc::test {

/// One step of a journey: script lines (several joined by line breaks), and
/// what its `print` writes, if it prints: "id=text", or "id=*" for any text.
struct Step {
  Step(const char* lines) : command(lines) {}  // NOLINT: a plain step reads as its line
  Step(std::string lines, std::string printed = "") : command(std::move(lines)), expect(std::move(printed)) {}
  std::string command;
  std::string expect;
};

/// `print id`, which must show `text`.
inline Step Show(const std::string& id, const std::string& text) { return {"print " + id, id + "=" + text}; }
/// `print id`, whatever it shows (for a run's own check).
inline Step Print(const std::string& id) { return {"print " + id, id + "=*"}; }
/// Opens the team editor from the menu and lets its lists start.
inline Step OpenEditor() { return {"click createTeamButton\nframes 1"}; }
/// Plays an innings of "T20" or "ODI" to its end with the autoplay player.
inline Step PlayInnings(const std::string& format) {
  return {"click play" + format + "Button\nautoplay on\nuntil-shown gameOverPanel 3000\nautoplay off"};
}
/// Presses and lets go of a key, a frame each.
inline Step Tap(const std::string& key) { return {"key down " + key + "\nframes 1\nkey up " + key + "\nframes 1"}; }

/// What one key of the store must hold after a run.
struct KeyCheck {
  enum class Kind { Text, Int, Missing, Rule };
  std::string key;  ///< or, for a rule, what the rule says
  Kind kind = Kind::Text;
  std::string text = {};
  int number = 0;
  std::function<bool(const PrefsStore&)> rule = {};
};
inline KeyCheck KeyIs(const std::string& key, const std::string& text) { return {key, KeyCheck::Kind::Text, text}; }
inline KeyCheck KeyIs(const std::string& key, int number) { return {key, KeyCheck::Kind::Int, "", number}; }
inline KeyCheck KeyGone(const std::string& key) { return {key, KeyCheck::Kind::Missing, ""}; }
inline KeyCheck Holds(const std::string& what, std::function<bool(const PrefsStore&)> rule) {
  return {what, KeyCheck::Kind::Rule, "", 0, std::move(rule)};
}

/// One run of the program: its steps, how it ends, the store after it, and
/// optionally a check over every line it printed.
struct Launch {
  std::vector<Step> steps;
  RunEnd end = RunEnd::Quit;
  std::vector<KeyCheck> keys = {};
  std::vector<std::string> args = {};
  std::function<void(const std::vector<std::string>& printed)> check = {};
};

/// The screens walked in a player's order, over one or more runs of the
/// program on the same saves.
struct Journey {
  std::string name;
  std::vector<Launch> runs;
};

/// The ready-made team of slot 1 to 8.
inline const PresetTeam& Preset(int slot) { return PresetTeams()[static_cast<std::size_t>(slot - 1)]; }
inline const std::string& PresetBat(int slot, int n) { return Preset(slot).bats[static_cast<std::size_t>(n - 1)]; }

/// The text after "id=" of a printed line.
inline std::string Value(const std::string& line) { return line.substr(line.find('=') + 1); }

std::vector<Journey> TeamJourneys();
std::vector<Journey> MatchJourneys();
std::vector<Journey> RecordJourneys();
std::vector<Journey> InningsJourneys();

/// A journey is named by its name in test output.
inline void PrintTo(const Journey& journey, std::ostream* os) { *os << journey.name; }

class Journeys : public ::testing::TestWithParam<Journey> {};

}  // namespace fc::test
