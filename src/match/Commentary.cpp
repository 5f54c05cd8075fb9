/*
 * Turns one ball row and the state after it into a line of commentary. `Line` gathers the table
 * rows that `Fits` accepts, picks a starting one by the ball's number and has `Fill` put the
 * figures into its text, moving on while the result equals the previous line. Nothing is kept
 * between calls, so the caller must hand back the last line, and the same arguments give the same
 * words.
 */
#include "match/Commentary.h"

#include <array>
#include <iterator>
#include <string_view>
#include <utility>

namespace fc {

namespace {

/// When a phrasing fits the state the ball leaves.
enum class When { Chasing, Won, Lost, Any };

/// One phrasing: {name}, {runs}, {needed}, {left}, {score}, {wickets} and
/// {batsman} (the batsman's score before the ball) are filled in.
struct Phrasing {
  const char* contact;  ///< "" fits every kind
  When when;
  const char* text;
};

// The first rows whose contact and state fit are the ball's choices; the
// rows for the end of the innings come first so the last ball says it.
constexpr Phrasing kPhrasings[] = {
    {"", When::Won, "{name} wins it! {score} for {wickets}"},
    {"", When::Won, "That's the game: {score} for {wickets}, target reached"},
    {"", When::Won, "Home! The chase is done at {score} for {wickets}"},
    {"", When::Lost, "All over: {score} for {wickets}, {needed} short"},
    {"", When::Lost, "The innings ends on {score} for {wickets}"},
    {"six", When::Chasing, "Six! {needed} needed from {left}"},
    {"six", When::Any, "Into the stands: six for {name}"},
    {"six", When::Any, "{name} clears the rope, six more"},
    {"four", When::Chasing, "Four! {needed} needed from {left}"},
    {"four", When::Any, "Cracked away for four by {name}"},
    {"four", When::Any, "Four more to {name}"},
    {"two", When::Any, "They come back for {runs}, {name} on the move"},
    {"two", When::Chasing, "{runs} to {name}: {needed} needed from {left}"},
    {"two", When::Any, "Worked away for {runs}"},
    {"one", When::Any, "A single to {name}"},
    {"one", When::Chasing, "Pushed for one: {needed} needed from {left}"},
    {"one", When::Any, "{name} takes one"},
    {"dot", When::Any, "Dot ball"},
    {"dot", When::Any, "Defended by {name}, no run"},
    {"dot", When::Chasing, "No run: {needed} needed from {left}"},
    {"wide", When::Any, "Wide: {runs} to the total"},
    {"wide", When::Any, "Called wide, {runs} extra"},
    {"bumper", When::Any, "Off the bumper: {runs} extra"},
    {"bumper", When::Any, "The bumper gives {runs} more"},
    {"dropped", When::Any, "Dropped at {batsman}, a life for {name}"},
    {"dropped", When::Any, "Put down! {name} survives on {batsman}"},
    {"caught", When::Any, "Caught! {name} goes for {batsman}"},
    {"caught", When::Any, "Taken! {name} out for {batsman}"},
    {"bowled", When::Any, "Bowled him! {name} out for {batsman}"},
    {"bowled", When::Any, "Stumps shattered, {name} gone for {batsman}"},
    {"reward", When::Any, "Six from the bonus: {needed} needed from {left}"},
    {"reward", When::Any, "A bonus six for the team"},
    {"dead", When::Any, "Dead ball, back to the bowler: a dot"},
    {"dead", When::Any, "The ball is stuck: called dead, no run"},
    {"", When::Any, "{runs} from the ball"},
    {"", When::Any, "{score} for {wickets} after {ball} balls"},
};

// Needs both the contact and the state to match. `needed` is taken from the score in the row, so a
// target of 120 with the row at 120 leaves 0 and counts as reached.
bool Fits(const Phrasing& p, const BallRow& row, const Commentary::State& s) {
  if (*p.contact != '\0' && row.contact != p.contact) return false;
  const int needed = s.target - row.score;
  switch (p.when) {
    case When::Won: return s.over && needed <= 0;
    case When::Lost: return s.over && needed > 0;
    case When::Chasing: return !s.over && needed > 0;
    // Any still means an innings in progress. Once it is over only the Won and Lost rows fit, so a
    // six that reaches the target is told as the win and not as a six.
    case When::Any: return !s.over;
  }
  return false;
}

std::string Fill(std::string_view text, const BallRow& row, const Commentary::State& s) {
  // Held at 0 because rows marked Any may print it with the target already passed: target 120 and
  // score 123 give 0, not -3.
  const std::string needed = std::to_string(s.target - row.score > 0 ? s.target - row.score : 0);
  // The noun is added only for the last ball: "from 12", but "from 1 ball".
  const std::string left = std::to_string(s.ballsLeft) + (s.ballsLeft == 1 ? " ball" : "");
  const std::pair<std::string_view, std::string> fields[] = {
      {"{name}", row.batsmanName.empty() ? "the batsman" : row.batsmanName},
      {"{runs}", std::to_string(row.runs)},
      {"{needed}", needed},
      {"{left}", left},
      {"{score}", std::to_string(row.score)},
      {"{wickets}", std::to_string(row.wickets)},
      {"{batsman}", std::to_string(s.batsmanRuns)},
      {"{ball}", std::to_string(row.ball)},
  };
  std::string out;
  out.reserve(text.size() + 16);
  // One pass over the template. Inserted values are not scanned again, so a batsman's name
  // containing "{runs}" stays as typed, and a brace that opens no known field is copied as it is.
  for (std::size_t i = 0; i < text.size();) {
    bool filled = false;
    if (text[i] == '{')
      for (const auto& [field, value] : fields)
        if (text.substr(i, field.size()) == field) {
          out += value;
          i += field.size();
          filled = true;
          break;
        }
    if (!filled) out += text[i++];
  }
  return out;
}

}  // namespace

std::string Commentary::Line(const BallRow& row, const State& state, const std::string& previous) {
  std::array<const Phrasing*, std::size(kPhrasings)> fit{};
  std::size_t fits = 0;
  for (const Phrasing& p : kPhrasings)
    if (Fits(p, row, state)) fit[fits++] = &p;
  // With the present table at least two rows fit in every state. The check keeps the remainder
  // below from dividing by zero should the table lose its general rows.
  if (fits == 0) return "";
  // The general rows at the table's end count as choices too. A dot on ball 7 while chasing has
  // five fits, and 7 % 5 = 2 picks "No run: ..."; ball 8 would start at "{runs} from the ball".
  const std::size_t first = static_cast<std::size_t>(row.ball < 0 ? 0 : row.ball) % fits;
  // Wraps round so that each fitting row is tried at most once.
  for (std::size_t k = 0; k < fits; ++k) {
    std::string line = Fill(fit[(first + k) % fits]->text, row, state);
    if (line != previous) return line;
  }
  // Every phrasing fills to the same words: say the score instead.
  return Fill("{score} for {wickets}", row, state) == previous ? "" : Fill("{score} for {wickets}", row, state);
}

}  // namespace fc
