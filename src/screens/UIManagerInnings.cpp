// The display facade's part for the past innings: their list and the
// story of the one chosen.

#include <ctime>

#include "engine/InningsCharts.h"
#include "screens/UIManager.h"

namespace fc {

namespace {

/// "26 Dec 2026 14:05" in the local time of the device.
std::string DateOf(std::int64_t unixSeconds) {
  const std::time_t t = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  char text[32] = "";
  if (localtime_r(&t, &local)) std::strftime(text, sizeof text, "%d %b %Y %H:%M", &local);
  return text;
}

/// "145/3"
std::string ScoreOf(const InningsRecord& r) { return std::to_string(r.score) + "/" + std::to_string(r.wickets); }

/// "4.2": the over and the ball in it; a ball row before the first ball is "0.0".
std::string OverOf(int ball) {
  if (ball <= 0) return "0.0";
  return std::to_string((ball - 1) / InningsCharts::kBallsAnOver) + "." +
         std::to_string((ball - 1) % InningsCharts::kBallsAnOver + 1);
}

}  // namespace

void UIManager::UpdatePastInnings(const std::vector<InningsRecord>& innings) {
  inningsList->options.clear();
  for (const InningsRecord& r : innings)
    inningsList->options.push_back(DateOf(r.playedAt) + "  " + r.team + "  " + r.format + "  " + ScoreOf(r) + "  " +
                                   r.result);
  inningsList->shown = !innings.empty();
  inningsEmpty->shown = innings.empty();
  inningsStory->shown = !innings.empty();
}

void UIManager::UpdateInningsStory(const InningsRecord& r) {
  std::string line = r.team + ", " + r.format + ": " + std::to_string(r.score) + " for " + std::to_string(r.wickets) +
                     " in " + std::to_string(r.balls) + " balls, chasing " + std::to_string(r.target) + ". " +
                     r.result + (r.margin.empty() ? "" : " by " + r.margin) + ".";
  if (r.resumed) line += " Resumed after a stop.";
  inningsHeading->text = line;
  inningsHeading->colour = r.result == "Won" ? Colour::Green() : Colour::White();
  const InningsCharts charts = InningsCharts::Of(r.rows, r.target);
  inningsWorm->text = charts.WormText();
  inningsManhattan->text = charts.ManhattanText();
  std::string balls;
  for (const BallRow& b : r.rows) {
    if (!balls.empty()) balls += '\n';
    // "3.2  +4  Ravi: Four! 48 needed from 90", "W" for a wicket's runs.
    balls += OverOf(b.ball) + "  " + (b.wicket ? std::string("W") : "+" + std::to_string(b.runs)) + "  " +
             (b.batsmanName.empty() ? "" : b.batsmanName + ": ") + (b.commentary.empty() ? b.contact : b.commentary);
  }
  inningsBalls->text = balls.empty() ? "No balls were kept for this innings." : balls;
  // An innings resumed after a stop, or played before replays, has none.
  inningsReplayButton->interactive = !r.replay.empty();
}

void UIManager::ShowReplay(const std::string& team, const std::string& format, int target) {
  replayText->text = "Replay: " + team + ", " + format + ", chasing " + std::to_string(target);
  replayPanel->shown = true;
  UpdateReplaySpeed(1);
}

void UIManager::UpdateReplaySpeed(int speed) { replaySpeedButton->text = speed == 4 ? "Pace 4x" : "Pace 1x"; }

}  // namespace fc
