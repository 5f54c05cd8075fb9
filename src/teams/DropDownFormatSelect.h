#pragma once

#include <string>

#include "engine/Behaviour.h"

namespace fc {

class Scene;
class Widget;

/// The format list: "Select Format", "T20 International/League", "One Day
/// International". A choice saves "CurrentFormat" and, while the team gate
/// is open, sets that format's target and shows its target panel. The
/// scene sets `list`.
class DropDownFormatSelect : public Behaviour {
 public:
  Widget* list = nullptr;

  void OnFirstFrame() override;
  void DropdownItemSelected(Widget& dropdown);
  /// True once the list is filled: its choices reach DropdownItemSelected.
  bool listening() const { return listening_; }
  /// Shown but not choosable.
  void DropDownHide();
  void DropDownShow();

  /// For "T20" or "ODI": with the team gate open, sets that format's target
  /// and shows its target and revised-target panels; with it closed, hides
  /// them. Any other text does nothing.
  static void ShowFormatTarget(Scene& scene, const std::string& format);

 private:
  bool listening_ = false;
};

}  // namespace fc
