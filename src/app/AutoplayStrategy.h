#pragma once

#include <optional>
#include <string>

namespace fc {

/// How the headless player works the bats. The bowler (the plunger) is
/// worked the same way by every strategy, so a table is measured on the bats
/// alone.
///
///   watch    looks at the ball and swings to aim it (the reference player)
///   flap:N   both bats up N frames, down N frames, never looking
///   hold     both bats held up all the time
///   idle     never touches a bat
struct AutoplayStrategy {
  enum class Kind { Watch, Flap, Hold, Idle };
  Kind kind = Kind::Watch;
  int flapFrames = 12;  ///< with Flap: frames up, then as many down

  /// Reads "watch", "flap:N" (N from 1 to 600), "hold" or "idle".
  static std::optional<AutoplayStrategy> Parse(const std::string& text);
  /// The text Parse reads back.
  std::string Name() const;
  /// Whether the bat is up in the given frame of an innings (not for Watch).
  bool BlindPressed(long frame) const;
};

}  // namespace fc
