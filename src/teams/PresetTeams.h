#pragma once

#include <array>
#include <string>

namespace fc {

class PrefsStore;

/// One ready-made team: its name and eleven batsmen in batting order.
struct PresetTeam {
  std::string team;
  std::array<std::string, 11> bats;
};

/// The eight ready-made teams, one per slot 1 to 8 in slot order. The
/// seventh is an all-star side picked from the first six, so it repeats
/// their names; every other name is used once.
const std::array<PresetTeam, 8>& PresetTeams();

/// Writes the ready-made team of `slot` (1 to 8) into that slot: the name
/// key "Team" + slot first, then "Bat1Team" + slot ... "Bat11Team" + slot in
/// batting order. The first-run fill and the preset load both write through
/// here, so they write the same keys in the same order. A slot outside 1 to
/// 8 writes nothing.
void WritePresetTeam(PrefsStore& store, int slot);

}  // namespace fc
