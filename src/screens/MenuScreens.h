#pragma once

#include <string>

#include "engine/Behaviour.h"

namespace fc {

class Widget;

/// The way between the menu and the screens it opens (records, career,
/// teams, help, settings): one screen over the table at a time, the menu
/// hidden while another is open. The scene sets `menu`.
class MenuScreens : public Behaviour {
 public:
  Widget* menu = nullptr;

  /// Leaves the menu for the screen with this id.
  void Open(const std::string& screen);
  /// Closes the screen with this id and shows the menu again.
  void Back(const std::string& screen);
};

}  // namespace fc
