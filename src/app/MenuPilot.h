#pragma once

#include <string>

namespace fc {

class UiModel;

/// Works the menus for the autoplay player in the window: picks the team
/// and the format and starts a match whenever the menu is up, and starts a
/// new game from the game-over screen, through the same controls a person
/// uses.
class MenuPilot {
 public:
  MenuPilot(std::string format, int teamSlot) : format_(std::move(format)), slot_(teamSlot) {}
  /// Call once a frame while autoplay is on.
  void Step(UiModel& ui);

 private:
  std::string format_;
  int slot_;
  int wait_ = 0;  ///< frames to leave a screen up, so a person can read it
};

}  // namespace fc
