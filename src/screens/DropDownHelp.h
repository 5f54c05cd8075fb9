#pragma once

#include <array>

#include "engine/Behaviour.h"
#include "engine/Ui.h"

namespace fc {

/// The help screen's topic list: fills the drop-down with the sixteen
/// topics and shows the page of the chosen one, hiding the other fifteen,
/// so exactly one page is visible.
class DropDownHelp : public Behaviour {
 public:
  /// One row of the topic list: the text shown, and the help page (1-based)
  /// its choice shows.
  struct Topic {
    const char* text;
    int page;
  };
  /// List item i is row i.
  static const std::array<Topic, 16>& Topics();

  /// The topic drop-down this behaviour drives (set by the scene).
  Widget* dropdown = nullptr;

  /// Fills the list, shows the page of its current item, listens for
  /// choices and sets the list's caption.
  void OnFirstFrame() override;

  /// Shows the page of the list's selected item, hides every other and puts
  /// the topic's name on the list's caption; an index outside the table
  /// changes nothing.
  void DropdownItemSelected(Widget& list);
  /// True once the list is filled: its choices reach DropdownItemSelected.
  bool listening() const { return listening_; }

 private:
  bool listening_ = false;
};

}  // namespace fc
