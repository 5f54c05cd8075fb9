#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/InningsBook.h"
#include "engine/InningsCharts.h"

namespace fc {

/// The two chart texts of an innings in play (`InningsCharts::WormText` and
/// `ManhattanText` of its rows), kept up to date one ball at a time: the
/// worm grows by the new ball's point and the Manhattan by its over, so a
/// ball costs what it adds, not the whole innings again. The texts are
/// always exactly those `InningsCharts::Of` makes from the same rows.
class InningsChartTexts {
 public:
  /// Starts again from `rows` (a new or resumed innings).
  void Reset(const std::vector<BallRow>& rows, int target);
  /// One more ball, chased against `target` (which may have changed).
  void Add(const BallRow& row, int target);

  const std::string& worm() const { return worm_; }
  const std::string& manhattan() const { return manhattan_; }

 private:
  void SetTarget(int target);
  /// Writes the Manhattan's text again from over `first` (0-based) on.
  void WriteOversFrom(std::size_t first);

  int target_ = 0;
  std::size_t wormHead_ = 0;  ///< the length of "target N:"
  std::string worm_, manhattan_;
  std::vector<InningsCharts::Over> overs_;
  std::vector<std::size_t> overAt_;  ///< where each over's item (with its space) begins in `manhattan_`
};

}  // namespace fc
