/*
 * Turns the ball rows of an innings into the data of two charts, and writes each chart as text.
 * One pass over the rows adds a running-score point for each ball and sums runs and wickets by
 * over.
 */
#include "match/InningsCharts.h"

namespace fc {

InningsCharts InningsCharts::Of(const std::vector<BallRow>& rows, int target) {
  InningsCharts c;
  c.target = target;
  for (const BallRow& r : rows) {
    c.worm.push_back({r.ball, r.score, r.wicket});
    // Balls count from 1, so ball kBallsAnOver still falls in over index 0 and the next ball in
    // index 1. A ball number of 0 or less goes to the first over.
    const std::size_t over = static_cast<std::size_t>(r.ball <= 0 ? 0 : (r.ball - 1) / kBallsAnOver);
    if (c.overs.size() <= over) c.overs.resize(over + 1);
    c.overs[over].runs += r.runs;
    c.overs[over].wickets += r.wicket ? 1 : 0;
  }
  return c;
}

std::string InningsCharts::WormText() const {
  std::string text = "target " + std::to_string(target) + ":";
  for (const Point& p : worm)
    text += " " + std::to_string(p.ball) + ":" + std::to_string(p.score) + (p.wicket ? "w" : "");
  return text;
}

std::string InningsCharts::ManhattanText() const {
  std::string text;
  for (std::size_t i = 0; i < overs.size(); ++i) {
    if (!text.empty()) text += ' ';
    text += std::to_string(i + 1) + ":" + std::to_string(overs[i].runs);
    // A third over with 8 runs and 2 wickets reads "3:8w2".
    if (overs[i].wickets > 0) text += "w" + std::to_string(overs[i].wickets);
  }
  return text;
}

}  // namespace fc
