#pragma once

#include <array>
#include <string>

#include "engine/Behaviour.h"

namespace fc {

class Widget;

/// A two-entry list ("1", "2") that shows the name of slot 1 or 2 with a
/// roster from keys of its own ("Team1TBat1" ...). The scene sets `list`.
class DropDownHandler : public Behaviour {
 public:
  Widget* list = nullptr;
  std::string MyTeam;
  std::array<std::string, 11> TBat;  ///< batsman N at N-1

  void OnFirstFrame() override;
  void DropdownItemSelected(Widget& dropdown);
  /// True once the list is filled: its choices reach DropdownItemSelected.
  bool listening() const { return listening_; }

 private:
  bool listening_ = false;
};

}  // namespace fc
