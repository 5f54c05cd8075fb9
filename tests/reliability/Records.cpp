#include "reliability/Records.h"

#include "prefs/Keys.h"

namespace fc::test {

Records Records::Read(const std::function<std::int64_t(const std::string&)>& get) {
  Records r;
  r.games = get(keys::AchGames);
  r.wins = get(keys::AchWins);
  r.winPct = get(keys::AchWinPct);
  r.runs = get(keys::AchRuns);
  r.bestT20 = get(keys::HighScoreText);
  r.bestOdi = get(keys::HighScoreTextODI);
  for (int i = 0; i < 7; ++i) {
    r.t20Table[i] = get(keys::THs(i + 1));
    r.odiTable[i] = get(keys::OHs(i + 1));
  }
  for (int n = 0; n < 11; ++n) r.card[n] = get(keys::BatNoScore(n + 1));
  return r;
}

std::int64_t Records::CardTotal() const {
  std::int64_t total = 0;
  for (std::int64_t runs : card) total += runs;
  return total;
}

std::string Records::Inconsistency() const {
  auto say = [](const std::string& what, std::int64_t a, std::int64_t b) {
    return what + " (" + std::to_string(a) + ", " + std::to_string(b) + ")";
  };
  if (games < 0 || wins < 0 || runs < 0) return say("a negative figure", games, wins);
  if (wins > games) return say("more wins than games", wins, games);
  const std::int64_t pct = games == 0 ? 0 : wins * 100 / games;
  if (winPct != pct) return say("the win percentage is not wins * 100 / games", winPct, pct);
  for (int i = 0; i < 7; ++i) {
    if (t20Table[i] < 0 || odiTable[i] < 0) return say("a negative high score", t20Table[i], odiTable[i]);
    if (i > 0 && t20Table[i] > t20Table[i - 1])
      return say("the T20 table is out of order", t20Table[i - 1], t20Table[i]);
    if (i > 0 && odiTable[i] > odiTable[i - 1])
      return say("the ODI table is out of order", odiTable[i - 1], odiTable[i]);
  }
  if (t20Table[0] > bestT20) return say("a T20 innings above the best T20 total", t20Table[0], bestT20);
  if (odiTable[0] > bestOdi) return say("an ODI innings above the best ODI total", odiTable[0], bestOdi);
  for (std::int64_t r : card)
    if (r < 0) return say("a negative score on the card", r, 0);
  if (CardTotal() > runs) return say("the card holds more runs than the career", CardTotal(), runs);
  return "";
}

}  // namespace fc::test
