#pragma once

#include <string>

#include "teams/TeamEditorList.h"
#include "teams/TeamSelection.h"

namespace fc {

/// The first team editor: a rich list of "Select Team" and the eight slot
/// names. Choosing a slot shows it in the editor and makes it current; its
/// reset blanks the slot this list chose. The scene sets `list`.
class DropDownTeamEdit : public TeamEditorList {
 public:
  /// Class-wide `teamNo`: this list's own slot number, "1" to "8"; "" until
  /// it chose one. Kept in the scene's `TeamSelection`.
  static std::string& teamNo(Scene& scene) { return TeamSelection::Of(scene).editorTeamNo; }

  /// The team name last shown by this list.
  std::string editTeam;

  void OnFirstFrame() override;
  void DropdownItemSelected(Widget& dropdown);
  /// True once the list is filled: its choices reach DropdownItemSelected.
  bool listening() const { return listening_; }
  /// Shows the current slot, which becomes this list's slot too, and
  /// rebuilds the entries (value unchanged).
  void UpdateTeam();
  /// Blanks this list's slot (the one on screen) to default names and
  /// reloads the playing team.
  void ResetTeamSelected();

 private:
  bool listening_ = false;
};

}  // namespace fc
