#pragma once

#include <string>

#include "engine/InningsBook.h"

namespace fc {

/// The match strip's line for a ball, built from a table of phrasings: the
/// event's kind, the state the ball leaves (runs needed, balls left, won or
/// lost), the batsman's name and score. A kind has several phrasings; a
/// ball takes the one its number picks, or the next when that would repeat
/// the line before, so no line comes twice in a row and a replay says the
/// same as the innings it plays.
class Commentary {
 public:
  /// What a line may say besides the ball row itself.
  struct State {
    int target = 0;       ///< runs the innings must reach
    int ballsLeft = 0;    ///< once the ball is counted
    int batsmanRuns = 0;  ///< the batsman's score before the ball
    bool over = false;    ///< the ball ended the innings
  };

  /// The line for `row`; never `previous`.
  static std::string Line(const BallRow& row, const State& state, const std::string& previous);
};

}  // namespace fc
