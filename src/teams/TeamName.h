#pragma once

#include <string>

#include "engine/Behaviour.h"

namespace fc {

class Widget;

/// Keeps the shown team name in its own field (writes and shows nothing).
class TeamName : public Behaviour {
 public:
  std::string theTeamName;
  Widget* inputFieldTeam = nullptr;  ///< set by the scene

  void StoreTeam();
};

}  // namespace fc
