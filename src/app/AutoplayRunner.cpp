/*
 * Drives the game through its menu: it picks team and format, starts or resumes an innings, runs
 * frames until the game-over panel shows, prints the result and goes back for the next. Scores
 * come from MatchState and ScoreManager, contacts from a ContactTally attached once and reset for
 * each innings. Some counters run on from innings to innings, so Run notes them at the start and
 * subtracts. A control that cannot be used, or an innings that outlasts its limit, ends the run
 * with exit code 1.
 */
#include "app/AutoplayRunner.h"

#include <chrono>
#include <iomanip>
#include <sstream>

#include "app/Autoplayer.h"
#include "app/ContactTally.h"
#include "app/Game.h"
#include "app/Options.h"
#include "engine/SceneSingleton.h"
#include "match/InningsStory.h"
#include "match/MatchState.h"
#include "match/ScoreManager.h"
#include "playfield/BallRescue.h"
#include "playfield/PlayedAndMissed.h"
#include "screens/UIManager.h"

namespace fc {

namespace {
// Far more game time than the longest innings needs: a ball that never
// ends an innings is a fault to report, not to wait for.
constexpr double kMaxInningsSeconds[] = {3600.0, 9000.0};
}  // namespace

bool AutoplayRunner::Click(Widget& button, std::ostream& out) {
  if (game_.scene().ui().Click(button)) return true;
  out << "error: cannot click '" << button.id() << "'\n";
  return false;
}

bool AutoplayRunner::SetTarget(int target, std::ostream& out) {
  const UIManager& s = UIManager::instance(game_.scene());
  if (!game_.scene().ui().Type(*s.revisedTarget, std::to_string(target))) {
    out << "error: cannot type into '" << s.revisedTarget.id() << "'\n";
    return false;
  }
  return Click(*s.revisedTargetButton, out);
}

int AutoplayRunner::Run(const Options& options, std::ostream& out, const InningsReplay* replay) {
  Scene& scene = game_.scene();
  UiModel& ui = scene.ui();
  // A replay's inputs are the only hands on the bats.
  game_.SetAutoplay(replay == nullptr);
  InningsStory& story = InningsStory::Of(scene);
  story.SetReplaySetting(options.table, options.teamSlot);
  const bool odi = options.format == "ODI";
  const auto wallStart = std::chrono::steady_clock::now();
  int wins = 0;
  long long totalScore = 0, totalBalls = 0, totalWickets = 0;
  ContactCounts total;
  ContactTally tally;
  tally.Attach(scene);
  const MatchState& m = MatchState::Of(scene);

  game_.RunFrame(false);
  const UIManager& s = UIManager::instance(scene);
  ui.Choose(*s.teamSelectList, options.teamSlot);
  // Any format other than "ODI" is played as T20, here and at the play button and time limit
  // below.
  ui.Choose(*s.formatSelectList, odi ? 2 : 1);
  // An innings left in play when the program was stopped goes on first, as
  // a player takes the offer.
  bool resuming = UiModel::IsVisible(*s.resumePanel);
  for (int i = 1; i <= options.innings; ++i) {
    if (resuming) {
      // A resumed innings counts as one of `options.innings`, and no target is typed for it.
      // Clearing the flag makes the later ones start from the menu.
      if (!Click(*s.resumeYes, out)) return 1;
      resuming = false;
    } else {
      if (replay) story.PlayBack(*replay);
      if (options.target > 0 && !SetTarget(options.target, out)) return 1;
      if (!Click(odi ? *s.playODIButton : *s.playT20Button, out)) return 1;
    }
    const int target = m.targetScore;
    const double limit = kMaxInningsSeconds[odi ? 1 : 0];
    // The limit is measured from here, as the game clock is not reset: a T20 innings begun at 500
    // s is given up at 4100 s.
    const double start = scene.clock().gameSeconds();
    // Both counts belong to the scene, not to the innings: 7 rescues before and 9 after are
    // printed as 2.
    const int rescuesBefore = BallRescue::rescues(scene), deadBefore = BallRescue::deadBalls(scene);
    const int lbwBefore = PlayedAndMissed::lbws(scene);
    // The score manager's dot-ball tally runs on across the innings of a
    // run: an innings' own dots are what it added.
    const ScoreManager* smBefore = SceneSingleton<ScoreManager>::Find(scene);
    const int dotsBefore = smBefore ? smBefore->dotBall : 0;
    tally.Reset();
    while (!UiModel::IsVisible(*s.gameOverPanel) && scene.clock().gameSeconds() - start < limit) {
      tally.Look();
      if (replay) Autoplayer::CloseBreak(scene);  // the break is no input of the innings: it is closed as before
      game_.RunFrame(false);
    }
    // The loop ends on a result or on the limit, so the panel is asked again; a result in the very
    // last frame still counts.
    if (!UiModel::IsVisible(*s.gameOverPanel)) {
      out << "innings=" << i << " error=\"no result after " << limit << " s of play\"\n";
      return 1;
    }
    ContactCounts counts = tally.counts();
    counts.rescues = BallRescue::rescues(scene) - rescuesBefore;
    counts.dead = BallRescue::deadBalls(scene) - deadBefore;
    counts.lbw = PlayedAndMissed::lbws(scene) - lbwBefore;
    counts.gameSeconds = scene.clock().gameSeconds() - start;
    total += counts;
    const bool won = m.result == MatchState::Result::Won;
    const ScoreManager* sm = SceneSingleton<ScoreManager>::Find(scene);
    const int wickets = sm ? sm->wicket : 0;
    wins += won;
    totalScore += m.score;
    totalBalls += m.ball;
    totalWickets += wickets;
    out << "innings=" << (replay ? replay->number : i) << " format=" << options.format << " team=\"" << m.theTeamName
        << "\""
        << " target=" << target << " score=" << m.score << " wickets=" << wickets << " balls=" << m.ball
        << " result=" << m.gameResult << " margin=\"" << m.gameMargin << "\""
        << " dot_balls=" << (sm ? sm->dotBall - dotsBefore : 0);
    counts.Write(out, 1);
    out << "\n";
    out.flush();
    // A visible game-over panel is what ends an innings above, so it must be gone before the next
    // pass, or that innings would end without a frame played.
    if (!Click(*s.newGameButton, out)) return 1;
    game_.RunFrame(false);
  }
  if (replay) return 0;
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  // A double, so that the means keep their fraction: 301 runs in 2 innings give 150.5, not 150.
  const double n = options.innings;
  // Built in a stream of its own, so the fixed one-decimal format does not stick to the caller's
  // `out`.
  std::ostringstream summary;
  summary << std::fixed << std::setprecision(1) << "summary innings=" << options.innings << " wins=" << wins
          << " strategy=" << options.strategy.Name() << " table=" << options.table << " mean_score=" << totalScore / n
          << " mean_wickets=" << totalWickets / n << " mean_balls=" << totalBalls / n;
  total.Write(summary, options.innings);
  summary << " sim_s=" << total.gameSeconds << " wall_s=" << wall;
  out << summary.str() << "\n";
  return 0;
}

}  // namespace fc
