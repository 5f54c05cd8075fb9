#pragma once

#include <string>

#include "engine/Behaviour.h"

namespace fc {

class DropDownFormatSelect;
class Widget;

/// The team selection list of the menu: "Select Team" and the eight slot
/// names. Choosing a slot makes it current and unlocks the format list. At
/// start it fills every slot without a name with its ready-made team. The
/// scene sets `list` and `dropdownFormatSelect`.
class DropDownTeamSelect : public Behaviour {
 public:
  Widget* list = nullptr;
  DropDownFormatSelect* dropdownFormatSelect = nullptr;
  /// The team shown by the last placeholder choice or UpdateTeam.
  std::string editTeam;

  void OnFirstFrame() override;
  /// Writes the ready-made team into every slot whose name key is missing.
  void DefaultTeamLoad();
  void DropdownItemSelected(Widget& dropdown);
  /// True once the list is filled: its choices reach DropdownItemSelected.
  bool listening() const { return listening_; }
  /// Shows the current slot in every team widget and rebuilds the entries.
  void UpdateTeam();
  /// Enables the format list and applies the saved format.
  void SelectFormat();

 private:
  bool listening_ = false;
};

}  // namespace fc
