#pragma once

#include <string>

namespace fc {

class Scene;

/// Works the menus for the autoplay player in the window: picks the team
/// and the format and starts a match whenever the menu is up, and starts a
/// new game from the game-over screen, through the same controls a person
/// uses.
class MenuPilot {
 public:
  /// `target` above 0 is typed into the own-target field before each match.
  MenuPilot(std::string format, int teamSlot, int target = 0)
      : format_(std::move(format)), slot_(teamSlot), target_(target) {}
  /// Call once a frame while autoplay is on.
  void Step(Scene& scene);

 private:
  std::string format_;
  int slot_;
  int target_;
  int wait_ = 0;              ///< frames to leave a screen up, so a person can read it
  bool resultShown_ = false;  ///< the game-over screen has had its wait
};

}  // namespace fc
