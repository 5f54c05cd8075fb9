// The innings-end check, the result it leaves on the screens and in the
// career figures, and the two high-score tables.
#include <cstdint>
#include <limits>

#include "engine/SceneObject.h"
#include "engine/NameCap.h"
#include "engine/Saturate.h"
#include "engine/Scene.h"
#include "match/GameManager.h"
#include "match/HighScoreTable.h"
#include "match/InningsStory.h"
#include "match/ScoreManager.h"
#include "match/TakeBallsOff.h"
#include "prefs/Keys.h"
#include "screens/UIManager.h"

namespace fc {

namespace {

/// The comment of a lost innings by the runs it fell short.
struct LostComment {
  int maxRunsShort;
  const char* text;
};
constexpr LostComment kLostComments[] = {
    {10, "So Near Yet So Far..."},
    {50, "Nearly There..."},
    {std::numeric_limits<int>::max(), "Better Luck Next Game..."},
};

/// The comment of a won innings, by wickets in hand and balls left; the
/// first row that holds wins.
struct WonComment {
  bool (*holds)(int wicketsInHand, int ballsLeft);
  const char* text;
};
constexpr WonComment kWonComments[] = {
    {[](int w, int b) { return w < 3 || b <= 6; }, "What a Nail-Biter!"},
    {[](int w, int b) { return w > 4 || b >= 18; }, "That was a Walk in the Park!"},
    {[](int, int) { return true; }, "That was a Cracker of a Game!"},
};

/// A view of one format's display copies and the operations that show them.
struct HighScoreView {
  std::array<std::string, ScoreManager::kRanks>& team;
  std::array<int, ScoreManager::kRanks>& runs;
  std::array<int, ScoreManager::kRanks>& wickets;
  std::array<std::string, ScoreManager::kRanks>& result;
  std::array<std::string, ScoreManager::kRanks>& margin;
  void (UIManager::*showTeam)(int, const std::string&);
  void (UIManager::*showRuns)(int, int);
  void (UIManager::*showWickets)(int, int);
  void (UIManager::*showResult)(int, const std::string&);
  void (UIManager::*showMargin)(int, const std::string&);
};

static_assert(HighScoreTable::kRanks == ScoreManager::kRanks);

HighScoreView ViewOf(ScoreManager& sm, bool odi) {
  if (odi)
    return {sm.OTeamHS,
            sm.OHS,
            sm.OWkHS,
            sm.OResHS,
            sm.OMarHS,
            &UIManager::UpdateOTeamHS,
            &UIManager::UpdateOHS,
            &UIManager::UpdateOWkHS,
            &UIManager::UpdateOResHS,
            &UIManager::UpdateOMarHS};
  return {sm.TTeamHS,
          sm.THS,
          sm.TWkHS,
          sm.TResHS,
          sm.TMarHS,
          &UIManager::UpdateTTeamHS,
          &UIManager::UpdateTHS,
          &UIManager::UpdateTWkHS,
          &UIManager::UpdateTResHS,
          &UIManager::UpdateTMarHS};
}

/// Copies one column of the rows into its display copy, then shows it.
template <typename T, typename Show>
void ShowColumn(UIManager& ui, const HighScoreTable::Rows& rows, T HighScoreRow::*cell,
                std::array<T, ScoreManager::kRanks>& copy, Show show) {
  for (std::size_t i = 0; i < rows.size(); ++i) copy[i] = rows[i].*cell;
  for (std::size_t i = 0; i < rows.size(); ++i) (ui.*show)(static_cast<int>(i) + 1, copy[i]);
}

}  // namespace

void ScoreManager::GameOver() {
  if (endAsked_) return;
  endAsked_ = true;
  scene().AfterStep([this] {
    endAsked_ = false;
    DecideInnings();
  });
}

void ScoreManager::DecideInnings() {
  MatchState& m = match();
  // One decision per innings: the winning runs or the tenth wicket off the
  // last ball ask twice, in steps apart or outside the physics.
  if (Decided()) return;
  // A second contact of the last step may count a ball past the last one.
  if (m.score < m.targetScore && (wicket == targetWickets || m.ballsRemain <= 0))
    DecideLost();
  else if (m.score >= m.targetScore)
    DecideWon();
}

void ScoreManager::DecideLost() {
  MatchState& m = match();
  UIManager& ui = this->ui();
  scene().clock().Stop();
  gameLostRuns = SaturatingSub(m.targetScore, m.score);
  for (const LostComment& c : kLostComments)
    if (gameLostRuns <= c.maxRunsShort) {
      m.lostComment = c.text;
      break;
    }
  ui.UpdateGameLostComment(m.lostComment);
  ui.UpdateGameLostRuns(gameLostRuns);
  ui.ShowGameOverPanel(true);
  ui.ShowGameOverLostPanel(true);
  ui.ShowFeedbackPanel(true);
  ui.UpdateCareerRuns(m.achRuns);
  CommonClose();
  FinishInnings("Lost", " lost by ", gameLostRuns, " runs");
}

void ScoreManager::DecideWon() {
  MatchState& m = match();
  UIManager& ui = this->ui();
  m.currentBallAmount = 0;
  scene().clock().Stop();
  gameWonWkts = kWickets - wicket;
  for (const WonComment& c : kWonComments)
    if (c.holds(gameWonWkts, m.ballsRemain)) {
      m.wonComment = c.text;
      break;
    }
  ui.UpdateGameWonComment(m.wonComment);
  ui.UpdateGameWonWkts(gameWonWkts);
  ui.ShowGameOverWonPanel(true);
  ui.ShowGameOverPanel(true);
  ui.ShowFeedbackPanel(true);
  CommonClose();
  m.achWins = SaturatingAdd(m.achWins, 1, scene().services().log, keys::AchWins);
  FinishInnings("Won", " won by ", gameWonWkts, " wkts");
}

void ScoreManager::CommonClose() {
  MatchState& m = match();
  UIManager& ui = this->ui();
  ui.ShowInningsPanels(false);
  ui.ShowPauseButton(false);
  ui.ShowResumeButton(false);
  // Every ball leaves the table, also the fresh one a wicket on the last
  // ball brought in. Removed at the end of the frame, so the card close
  // below still finds the ball by the tag of the bat that hit it last.
  TakeBallsOff(scene(), true);
  m.activeBallsOnPlayfield = 0;
  m.currentBallAmount = 0;
  if (rewardAdButton) rewardAdButton->interactive = false;
  m.achGames = SaturatingAdd(m.achGames, 1, scene().services().log, keys::AchGames);
  ui.UpdateAchGames(m.achGames);
  scene().prefs().SetInt(keys::AchGames, m.achGames);
}

void ScoreManager::UpdateWinPct() {
  MatchState& m = match();
  // Whole-number percentage, truncated, in integer arithmetic: single
  // precision gives 52 for 53 wins in 100 games.
  m.achWinPct = m.achGames == 0 ? 0 : static_cast<int>(static_cast<std::int64_t>(m.achWins) * 100 / m.achGames);
  ui().UpdateAchWinPct(m.achWinPct);
  scene().prefs().SetInt(keys::AchWinPct, m.achWinPct);
}

void ScoreManager::FinishInnings(const char* result, const char* by, int margin, const char* unit) {
  MatchState& m = match();
  PrefsStore& prefs = scene().prefs();
  UIManager& ui = this->ui();
  // A lost innings writes the unchanged wins again.
  ui.UpdateAchWins(m.achWins);
  prefs.SetInt(keys::AchWins, m.achWins);
  UpdateWinPct();

  m.theTeamName = ReadName(prefs, keys::TeamName);
  m.gameScore = m.score;
  m.gameResult = result;
  m.result = m.gameResult == "Won" ? MatchState::Result::Won : MatchState::Result::Lost;
  m.matchResult = m.theTeamName + by + std::to_string(margin) + unit;
  ui.UpdateSBMatchResult(m.matchResult);
  m.matchScore = std::to_string(m.score) + " - " + std::to_string(wicket);
  ui.UpdateSBMatchScore(m.matchScore);
  // Close the card through the side of the bat that hit the ball last.
  cardClosed_ = false;
  if (m.lastBat == MatchState::LastBat::Right)
    RightBatOut();
  else
    LeftBatOut();
  UpdateScoreBoard();
  m.gameMargin = std::to_string(margin) + unit;
  if (m.currentFormat == "T20") {
    UpdateGameHS();
    prefs.SetString(keys::CurrentFormat, "T20");
  } else if (m.currentFormat == "ODI") {
    UpdateGameHSODI();
    prefs.SetString(keys::CurrentFormat, "ODI");
  }
  // The innings and its balls are saved in the flush of its result.
  InningsStory::Of(scene()).Finish(scene(), m.theTeamName, result, m.gameMargin);
  // A phone kills apps without a quit: the finished innings is saved now.
  prefs.Flush();
}

// ------------------------------------------------------- rewarded video

void ScoreManager::SuccessRuns() { scene().Log("Ad watched - +6 Runs"); }
void ScoreManager::SuccessWkts() { scene().Log("Ad watched - -1 Wkts"); }
void ScoreManager::Skip() { scene().Log("Ad skipped"); }
void ScoreManager::Failed() { scene().Log("Ad failed to load"); }

// ----------------------------------------------------- high-score tables

void ScoreManager::UpdateGameHS() { EnterHighScore(false); }
void ScoreManager::UpdateGameHSODI() { EnterHighScore(true); }

void ScoreManager::EnterHighScore(bool odi) {
  MatchState& m = match();
  HighScoreTable(scene().prefs(), odi).Enter({m.gameScore, m.theTeamName, wicket, m.gameResult, m.gameMargin});
  LoadHighScores(odi);
}

void ScoreManager::LoadHighScores(bool odi) {
  const HighScoreTable::Rows rows = HighScoreTable(scene().prefs(), odi).ReadAll();
  HighScoreView v = ViewOf(*this, odi);
  UIManager& ui = this->ui();
  ShowColumn(ui, rows, &HighScoreRow::team, v.team, v.showTeam);
  ShowColumn(ui, rows, &HighScoreRow::runs, v.runs, v.showRuns);
  ShowColumn(ui, rows, &HighScoreRow::wickets, v.wickets, v.showWickets);
  ShowColumn(ui, rows, &HighScoreRow::result, v.result, v.showResult);
  ShowColumn(ui, rows, &HighScoreRow::margin, v.margin, v.showMargin);
}

}  // namespace fc
