#pragma once

#include <ostream>
#include <string>

namespace fc {

class Game;
class Widget;
struct InningsReplay;
struct Options;

/// Plays innings back to back with the autoplay player, choosing the team,
/// the format and (with --target) the target through the menu's controls as
/// a person would, and prints one line an innings and a summary. Each line
/// carries the contacts of the innings by kind; the summary their means.
class AutoplayRunner {
 public:
  explicit AutoplayRunner(Game& game) : game_(game) {}
  /// Plays `options.innings` innings (or, with `replay`, that one innings
  /// with its recorded inputs and no autoplay player). Returns the exit code: 0, or 1 when an
  /// innings never reached a result or a control could not be used.
  int Run(const Options& options, std::ostream& out, const InningsReplay* replay = nullptr);

 private:
  bool Click(Widget& button, std::ostream& out);
  /// Types the target into the menu's own-target input and sets it.
  bool SetTarget(int target, std::ostream& out);
  Game& game_;
};

}  // namespace fc
