#pragma once

#include <array>
#include <string>

#include "engine/Behaviour.h"

namespace fc {

class Widget;

/// Saves a typed team name and three typed batsmen under keys formed from
/// the typed name ("Team" + name, name + "myBat1" ...).
class TeamManager : public Behaviour {
 public:
  std::string myTeam;
  Widget* inputMyTeam = nullptr;        ///< set by the scene
  std::array<std::string, 3> myBat;     ///< batsman K at K-1
  std::array<Widget*, 3> inputMyBat{};  ///< set by the scene

  /// A typed name that is a slot number ("1" to "8") would make the team
  /// key a slot's name key and silently rename that slot, so that one write
  /// is skipped; the three batsman keys are still written.
  void CreateMyTeam();
};

}  // namespace fc
