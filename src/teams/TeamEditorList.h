#pragma once

#include <array>
#include <string>

#include "engine/Behaviour.h"

namespace fc {

class Widget;

/// What the two team editor lists share: choosing a slot shows its team in
/// the editor inputs and the batting-card labels; blanking a slot writes
/// default names ("Team" + slot, "Bat1" ... "Bat11") and reloads the
/// playing team. Each list keeps the team name it shows in its own place,
/// passed in as `shownTeam`.
class TeamEditorList : public Behaviour {
 public:
  Widget* list = nullptr;               ///< the list's drop-down widget; set by the scene
  std::array<std::string, 11> editBat;  ///< the batsmen last shown, N at N-1

 protected:
  /// Shows slot `v` (1 to 8) or, for 0, the placeholder "Select Team".
  /// Returns the slot number text for 1 to 8, "" for anything else.
  std::string ShowChoice(int v, std::string& shownTeam);
  /// Blanks slot `t` when it is "1" to "8" (else does nothing) and saves
  /// the store.
  void BlankSlot(const std::string& t, std::string& shownTeam);
};

}  // namespace fc
