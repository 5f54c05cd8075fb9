#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace fc {

/// How the headless player works the bats. The bowler (the plunger) is
/// worked the same way by every strategy, so a table is measured on the bats
/// alone.
///
///   watch                          looks at the ball and swings to aim it (the reference player)
///   watch:late=MS,error=MS,skip=P  the same player with human hands: every press MS late, an
///                                  early-or-late error of standard deviation MS drawn once an
///                                  approach, and a share P (0 to 1) of the chances let go; any
///                                  of the three may be left out, in any order
///   mash:SEED                      random presses of either bat at a person's pace, blind
///   flap:N                         both bats up N frames, down N frames, never looking
///   hold                           both bats held up all the time
///   idle                           never touches a bat
struct AutoplayStrategy {
  enum class Kind { Watch, Flap, Mash, Hold, Idle };
  Kind kind = Kind::Watch;
  int flapFrames = 12;  ///< with Flap: frames up, then as many down
  // With Watch: how human the hands are (all 0 for the reference player,
  // whose skip share is the player's own small default).
  int lateMs = 0;
  int errorMs = 0;
  std::optional<float> skip;
  std::uint64_t mashSeed = 1;  ///< with Mash

  /// Reads the forms above; nullopt for anything else (a bad number, an
  /// unknown key, a share outside [0, 1], MS outside 0 to 2000).
  static std::optional<AutoplayStrategy> Parse(const std::string& text);
  /// The text Parse reads back.
  std::string Name() const;
  /// Whether the bat is up in the given frame of an innings (flap and hold).
  bool BlindPressed(long frame) const;
};

}  // namespace fc
