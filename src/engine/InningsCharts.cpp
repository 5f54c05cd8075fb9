/*
 * Turns ball rows into the worm and Manhattan series, the series into text, and the text back into
 * series. AppendPoint and AppendOver set the form of one item, and the readers take items apart
 * through Number and Item, which move a shared pointer along the text. A reader gives nullopt at
 * the first character that does not fit, so a partly read chart is never returned.
 */
#include "engine/InningsCharts.h"

#include <charconv>

#include "engine/AppendDecimal.h"

namespace fc {

namespace {

/// Reads a number at `p` (up to `end`) into `out`; false when there is none.
bool Number(const char*& p, const char* end, int& out) {
  // from_chars skips no leading spaces and fails on an empty range or a number too large for int;
  // p moves only on success.
  const auto [next, ec] = std::from_chars(p, end, out);
  if (ec != std::errc() || out < 0) return false;
  p = next;
  return true;
}

/// Reads "N:M" at `p`, then an optional 'w' and the number after it
/// (`wickets`: -1 when there is no 'w', 0 when no number follows it).
bool Item(const char*& p, const char* end, int& first, int& second, int& wickets) {
  if (!Number(p, end, first) || p == end || *p++ != ':' || !Number(p, end, second)) return false;
  wickets = -1;
  if (p != end && *p == 'w') {
    ++p;
    wickets = 0;
    if (p != end && *p != ' ' && !Number(p, end, wickets)) return false;
  }
  // An item must end at a space or at the end of the text, so "3:8x" is refused.
  return p == end || *p == ' ';
}

}  // namespace

InningsCharts InningsCharts::Of(const std::vector<BallRow>& rows, int target) {
  InningsCharts c;
  c.target = target;
  for (const BallRow& r : rows) {
    c.worm.push_back({r.ball, r.score, r.wicket});
    // Ball 6 gives (6 - 1) / 6 = 0 and ball 7 gives 1, so an over's last ball stays in that over.
    const std::size_t over = static_cast<std::size_t>(r.ball <= 0 ? 0 : (r.ball - 1) / kBallsAnOver);
    if (c.overs.size() <= over) c.overs.resize(over + 1);
    c.overs[over].runs += r.runs;
    c.overs[over].wickets += r.wicket ? 1 : 0;
  }
  return c;
}

std::string InningsCharts::WormText() const {
  // Written at every ball: appended in place, not joined from pieces.
  std::string text = "target ";
  text.reserve(12 + worm.size() * 9);
  AppendDecimal(text, target);
  text += ':';
  for (const Point& p : worm) AppendPoint(text, p.ball, p.score, p.wicket);
  return text;
}

void InningsCharts::AppendPoint(std::string& text, int ball, int score, bool wicket) {
  text += ' ';
  AppendDecimal(text, ball);
  text += ':';
  AppendDecimal(text, score);
  if (wicket) text += 'w';
}

void InningsCharts::AppendOver(std::string& text, std::size_t number, const Over& over) {
  AppendDecimal(text, static_cast<long long>(number));
  text += ':';
  AppendDecimal(text, over.runs);
  if (over.wickets > 0) {
    text += 'w';
    AppendDecimal(text, over.wickets);
  }
}

std::string InningsCharts::ManhattanText() const {
  std::string text;
  text.reserve(overs.size() * 8);
  for (std::size_t i = 0; i < overs.size(); ++i) {
    if (!text.empty()) text += ' ';
    AppendOver(text, i + 1, overs[i]);
  }
  return text;
}

std::optional<InningsCharts> InningsCharts::ReadWorm(const std::string& text) {
  if (!IsWorm(text)) return std::nullopt;
  // 7 is the length of "target ", which IsWorm has just found at the start.
  const char* p = text.data() + 7;
  const char* end = text.data() + text.size();
  InningsCharts c;
  if (!Number(p, end, c.target) || p == end || *p++ != ':') return std::nullopt;
  while (p != end) {
    if (*p++ != ' ') return std::nullopt;
    Point point;
    int wickets = 0;
    // A worm marks a wicket with a bare 'w', which Item reports as 0; a count above 0, as in
    // "3:8w1", belongs to a Manhattan and is refused.
    if (!Item(p, end, point.ball, point.score, wickets) || wickets > 0) return std::nullopt;
    point.wicket = wickets == 0;
    c.worm.push_back(point);
  }
  return c;
}

std::optional<InningsCharts> InningsCharts::ReadManhattan(const std::string& text) {
  const char* p = text.data();
  const char* end = text.data() + text.size();
  InningsCharts c;
  while (p != end) {
    // Only the second over onwards has a space before it. An empty text gives no overs, while a
    // trailing space leaves Item nothing to read and is refused.
    if (!c.overs.empty() && *p++ != ' ') return std::nullopt;
    int number = 0, wickets = 0;
    Over over;
    // Here -1 means an over without wickets; 0, from a bare 'w', is refused because a Manhattan
    // always writes the count.
    if (!Item(p, end, number, over.runs, wickets) || wickets == 0) return std::nullopt;
    if (number != static_cast<int>(c.overs.size()) + 1) return std::nullopt;  // the overs come in order
    over.wickets = wickets < 0 ? 0 : wickets;
    c.overs.push_back(over);
  }
  return c;
}

}  // namespace fc
