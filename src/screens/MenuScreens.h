#pragma once

#include "engine/Behaviour.h"

namespace fc {

class Widget;

/// The way between the menu and the screens it opens (records, career,
/// teams, help, settings): one screen over the table at a time, the menu
/// hidden while another is open. The scene sets `menu`.
class MenuScreens : public Behaviour {
 public:
  Widget* menu = nullptr;

  /// Leaves the menu for this screen.
  void Open(Widget* screen);
  /// Closes this screen and shows the menu again.
  void Back(Widget* screen);
};

}  // namespace fc
