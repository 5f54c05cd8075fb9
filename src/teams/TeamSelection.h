#pragma once

#include <string>

namespace fc {

class Scene;

/// The team choice of this run, shared by the team lists and saved
/// nowhere. The scene owns it (`Of`), so a new scene starts with no slot
/// chosen. The lists reach the fields under their own class-wide names
/// (`DDEditTeamHandler::teamNo`, `DDEditTeamHandler::editTeam`,
/// `DropDownTeamEdit::teamNo`).
struct TeamSelection {
  /// The scene's team selection, made on first use.
  static TeamSelection& Of(Scene& scene);

  /// The current slot number, "1" to "8"; "" while no slot was chosen in
  /// this run (then the current-slot keys are the bare "Team", "Bat1Team").
  std::string teamNo;
  /// The team the second editor last showed, or "Select Team" after its
  /// placeholder; "" at start. The format list's team gate.
  std::string editTeam;
  /// The first editor's own slot number, "1" to "8"; "" until it chose one.
  std::string editorTeamNo;
  /// True while the team editor shows a list's placeholder ("Select
  /// Team") instead of a slot: while its name input still reads the
  /// placeholder, Save writes nothing.
  bool editorOnPlaceholder = false;
};

}  // namespace fc
