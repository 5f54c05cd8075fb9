#pragma once

#include <ostream>
#include <string>

namespace fc {

class Game;

/// Plays innings back to back with the autoplay player, choosing the team
/// and the format through the menu's controls as a person would, and prints
/// one line an innings and a summary.
class AutoplayRunner {
 public:
  explicit AutoplayRunner(Game& game) : game_(game) {}
  /// Returns the exit code: 0, or 1 when an innings never reached a result.
  int Run(int innings, const std::string& format, int teamSlot, std::ostream& out);

 private:
  bool Click(const std::string& id, std::ostream& out);
  Game& game_;
};

}  // namespace fc
