#include "app/AutoplayRunner.h"

#include <chrono>
#include <iomanip>
#include <sstream>

#include "app/Autoplayer.h"
#include "app/Game.h"
#include "engine/SceneSingleton.h"
#include "match/ScoreManager.h"
#include "playfield/BallRescue.h"
#include "assembly/ScreenLayout.h"

namespace fc {

namespace {
// Far more game time than the longest innings needs: a ball that never
// ends an innings is a fault to report, not to wait for.
constexpr double kMaxInningsSeconds[] = {3600.0, 9000.0};
}

bool AutoplayRunner::Click(const std::string& id, std::ostream& out) {
  if (game_.scene().ui().Click(id)) return true;
  out << "error: cannot click '" << id << "'\n";
  return false;
}

int AutoplayRunner::Run(int innings, const std::string& format, int teamSlot, std::ostream& out) {
  Scene& scene = game_.scene();
  UiModel& ui = scene.ui();
  game_.SetAutoplay(true);
  const bool odi = format == "ODI";
  const auto wallStart = std::chrono::steady_clock::now();
  double simSeconds = 0.0;
  int wins = 0;
  long long totalScore = 0, totalBalls = 0;
  const int rescuesBefore = BallRescue::rescues(scene);
  const MatchState& m = MatchState::Of(scene);

  game_.RunFrame(false);
  ui.Choose("teamSelectList", teamSlot);
  ui.Choose("formatSelectList", odi ? 2 : 1);
  for (int i = 1; i <= innings; ++i) {
    if (!Click(odi ? "playODIButton" : "playT20Button", out)) return 1;
    const int target = m.targetScore;
    const double limit = kMaxInningsSeconds[odi ? 1 : 0];
    double t = 0.0;
    while (!ui.IsVisible(screen::GameOver) && t < limit) {
      game_.RunFrame(false);
      t += 1.0 / 60.0;
    }
    simSeconds += t;
    if (!ui.IsVisible(screen::GameOver)) {
      out << "innings=" << i << " error=\"no result after " << limit << " s of play\"\n";
      return 1;
    }
    const bool won = m.gameResult == "Won";
    const ScoreManager* sm = SceneSingleton<ScoreManager>::Find(scene);
    wins += won;
    totalScore += m.score;
    totalBalls += m.ball;
    out << "innings=" << i << " format=" << format << " team=\"" << m.theTeamName << "\""
        << " target=" << target << " score=" << m.score
        << " wickets=" << (sm ? sm->wicket : 0)
        << " balls=" << m.ball << " result=" << m.gameResult << " margin=\""
        << m.gameMargin << "\"\n";
    out.flush();
    if (!Click("newGameButton", out)) return 1;
    game_.RunFrame(false);
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  std::ostringstream summary;
  summary << std::fixed << std::setprecision(1) << "summary innings=" << innings << " wins=" << wins
          << " mean_score=" << static_cast<double>(totalScore) / innings
          << " mean_balls=" << static_cast<double>(totalBalls) / innings
          << " rescues=" << (BallRescue::rescues(scene) - rescuesBefore) << " sim_s=" << simSeconds << " wall_s=" << wall;
  out << summary.str() << "\n";
  return 0;
}

}  // namespace fc
