/*
 * Keeps the worm and Manhattan texts of an innings in step with its rows by editing them in place.
 * Reset empties both and passes the rows through Add, which appends to the worm, updates the over
 * totals and has WriteOversFrom cut the Manhattan at the earliest changed over and write it anew
 * from there.
 */
#include "engine/InningsChartTexts.h"

#include <algorithm>

#include "engine/AppendDecimal.h"

namespace fc {

void InningsChartTexts::Reset(const std::vector<BallRow>& rows, int target) {
  worm_.clear();
  wormHead_ = 0;
  target_ = target;
  SetTarget(target);
  manhattan_.clear();
  overs_.clear();
  overAt_.clear();
  for (const BallRow& row : rows) Add(row, target);
}

void InningsChartTexts::SetTarget(int target) {
  std::string head = "target ";
  AppendDecimal(head, target);
  head += ':';
  // wormHead_ still holds the old head's length here, so going from "target 99:" to "target 125:"
  // swaps 10 characters for 11 and leaves the points intact.
  worm_.replace(0, wormHead_, head);
  wormHead_ = head.size();
  target_ = target;
}

void InningsChartTexts::Add(const BallRow& row, int target) {
  if (target != target_) SetTarget(target);
  InningsCharts::AppendPoint(worm_, row.ball, row.score, row.wicket);

  const std::size_t over = static_cast<std::size_t>(row.ball <= 0 ? 0 : (row.ball - 1) / InningsCharts::kBallsAnOver);
  const std::size_t written = overs_.size();
  if (overs_.size() <= over) overs_.resize(over + 1);
  overs_[over].runs += row.runs;
  overs_[over].wickets += row.wicket ? 1 : 0;
  // Only the ball's own over and any it opened change: the last, as a rule.
  WriteOversFrom(std::min(over, written));
}

void InningsChartTexts::WriteOversFrom(std::size_t first) {
  if (first < overAt_.size()) {
    manhattan_.resize(overAt_[first]);
    overAt_.resize(first);
  }
  for (std::size_t i = first; i < overs_.size(); ++i) {
    overAt_.push_back(manhattan_.size());
    if (i > 0) manhattan_ += ' ';
    InningsCharts::AppendOver(manhattan_, i + 1, overs_[i]);
  }
}

}  // namespace fc
