#pragma once

#include <string>

#include "teams/TeamEditorList.h"
#include "teams/TeamSelection.h"

namespace fc {

/// The second team editor: a plain list of the slot numbers "0" to "8".
/// Its choice is the current slot of the whole game, and the team it shows
/// is the team gate of the format list (closed while it shows its
/// placeholder). The scene sets `list`.
class DDEditTeamHandler : public TeamEditorList {
 public:
  /// Class-wide `teamNo`: the current slot number, "1" to "8"; "" while no
  /// slot was chosen in this run (then the current-slot keys are the bare
  /// "Team", "Bat1Team"). Kept in the scene's `TeamSelection`.
  static std::string& teamNo(Scene& scene) { return TeamSelection::Of(scene).teamNo; }
  /// Class-wide `editTeam`: the team this list last showed, or "Select
  /// Team" after its placeholder; "" at start.
  static std::string& editTeam(Scene& scene) { return TeamSelection::Of(scene).editTeam; }
  /// The format list's team gate: open unless this list's last choice was
  /// its placeholder.
  static bool TeamGateOpen(Scene& scene);
  /// Opens the gate: a team chosen (or shown) on the menu outranks this
  /// list's earlier placeholder.
  static void OpenTeamGate(Scene& scene);

  void OnFirstFrame() override;
  void DropdownItemSelected(Widget& dropdown);
  /// True once the list is filled: its choices reach DropdownItemSelected.
  bool listening() const { return listening_; }
  /// Blanks the current slot to default names and reloads the playing team.
  void ResetTeamSelected();

 private:
  bool listening_ = false;
};

}  // namespace fc
