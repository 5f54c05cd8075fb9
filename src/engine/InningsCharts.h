#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/InningsBook.h"

namespace fc {

/// The two charts of an innings as series, made from its ball rows: the
/// worm (the score after each ball, the wickets marked, against the target)
/// and the Manhattan (the runs of each six-ball over, with its wickets).
/// The series travel as text: `print` in scripts shows it, and the window
/// and the share card draw what they read back from it, so a chart is
/// always the series a script sees.
struct InningsCharts {
  static constexpr int kBallsAnOver = 6;

  struct Point {
    int ball = 0, score = 0;
    bool wicket = false;
    bool operator==(const Point&) const = default;
  };
  struct Over {
    int runs = 0, wickets = 0;
    bool operator==(const Over&) const = default;
  };

  int target = 0;
  std::vector<Point> worm;  ///< one point a ball row, in order
  std::vector<Over> overs;  ///< over N at N-1; a row before the first ball is in the first over

  static InningsCharts Of(const std::vector<BallRow>& rows, int target);
  /// "target 125: 1:4 2:8 3:8w ..." (ball:score, w for a wicket).
  std::string WormText() const;
  /// "1:12 2:3w1 ..." (over:runs, w and the wickets of an over that took any).
  std::string ManhattanText() const;

  /// The worm's text read back (target and points); nullopt for a text that
  /// is not one.
  static std::optional<InningsCharts> ReadWorm(const std::string& text);
  /// The Manhattan's text read back (its overs); nullopt for a text that is
  /// not one.
  static std::optional<InningsCharts> ReadManhattan(const std::string& text);
  /// True for a worm's text, false for a Manhattan's.
  static bool IsWorm(const std::string& text) { return text.rfind("target ", 0) == 0; }

  /// One worm point as its text has it, after a space: " 12:45" or " 12:45w".
  static void AppendPoint(std::string& text, int ball, int score, bool wicket);
  /// Over `number` (from 1) as the Manhattan's text has it: "3:8" or "3:8w1".
  static void AppendOver(std::string& text, std::size_t number, const Over& over);
};

}  // namespace fc
