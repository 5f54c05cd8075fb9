/*
 * Keeps the running figures of an innings and pushes each change to the display. OnFirstFrame
 * loads the stored names, best totals, career figures and batsmen's runs; AddScore, AddBall and
 * AddWicket then build on them, refresh the labels and the scoreboard, and call GameOver when the
 * innings may be decided. The score, balls and target live in the scene's shared MatchState, while
 * the wickets, strike rate and best totals are this class's own fields. New bests and career runs
 * are set in the preferences as they happen; flushing is left to others.
 */
#include "match/ScoreManager.h"

#include <limits>

#include "engine/NameCap.h"
#include "engine/Scene.h"
#include "engine/Saturate.h"
#include "engine/SceneSingleton.h"
#include "match/GameManager.h"
#include "match/TargetBar.h"
#include "prefs/Keys.h"
#include "screens/UIManager.h"

namespace fc {

namespace {

/// Runs per hundred balls in single precision. With no ball counted yet the
/// result is what a float division by zero gives (infinity, or not a
/// number for no runs); the display shows no rate for either.
float StrikeRate(int runs, int balls) {
  // Settled without dividing: 0 runs off 0 balls gives not a number, 6 off 0 gives infinity.
  if (balls == 0) {
    if (runs == 0) return std::numeric_limits<float>::quiet_NaN();
    return runs > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
  }
  // Converted before dividing, as whole numbers would lose the fraction: 45 off 30 is 1.5, so 150,
  // not 100.
  return static_cast<float>(runs) / static_cast<float>(balls) * 100.0f;
}

/// The fall-of-wicket text written for each count of wickets in hand: the
/// score followed by the literal, or the literal alone for the first row.
struct FallOfWicket {
  int wicketsInHand;
  int row;  ///< the fow row set, 1..10
  const char* literal;
  bool withScore;
};
// Ten and nine in hand share row 1. With 45 on the board, the third wicket leaves 7 in hand and
// puts "45/3" in row 3.
constexpr FallOfWicket kFallOfWicket[] = {
    {10, 1, "1", false}, {9, 1, "/1", true}, {8, 2, "/2", true},   {7, 3, "/3", true},
    {6, 4, "/4", true},  {5, 5, "/5", true}, {4, 6, "/6", true},   {3, 7, "/7", true},
    {2, 8, "/8", true},  {1, 9, "/9", true}, {0, 10, "/10", true},
};

/// The best total of a format, raised during play by a strictly higher score.
struct BestTotal {
  const char* format;
  // A pointer to member, so one loop in AddScore serves both formats.
  int ScoreManager::*best;
  const char* key;
  void (UIManager::*show)(int);
};
constexpr BestTotal kBestTotals[] = {
    {"T20", &ScoreManager::highScore, keys::HighScoreText, &UIManager::UpdateHighScoreText},
    {"ODI", &ScoreManager::highScoreODI, keys::HighScoreTextODI, &UIManager::UpdateHighScoreODI},
};

/// A career figure as loaded at start, in the order they are shown.
struct CareerFigure {
  const char* key;
  int MatchState::*field;
  void (UIManager::*show)(int);
};
// AchRuns stands here twice because one figure feeds two labels.
const CareerFigure kCareerFigures[] = {
    {keys::FiftyScore, &MatchState::fiftyScore, &UIManager::UpdateFiftyScore},
    {keys::HundredScore, &MatchState::hundredScore, &UIManager::UpdateHundredScore},
    {keys::HighBatScore, &MatchState::highBatScore, &UIManager::UpdateHighBatScore},
    {keys::AchGames, &MatchState::achGames, &UIManager::UpdateAchGames},
    {keys::AchRuns, &MatchState::achRuns, &UIManager::UpdateAchRuns},
    {keys::AchRuns, &MatchState::achRuns, &UIManager::UpdateCareerRuns},
    {keys::AchWins, &MatchState::achWins, &UIManager::UpdateAchWins},
    {keys::AchWinPct, &MatchState::achWinPct, &UIManager::UpdateAchWinPct},
};

}  // namespace

ScoreManager& ScoreManager::instance(Scene& scene) { return SceneSingleton<ScoreManager>::Get(scene, "ScoreManager"); }

MatchState& ScoreManager::match() {
  // Looked up once and kept; the scene owns the state, so the pointer holds as long as the scene
  // does.
  if (!match_) match_ = &MatchState::Of(scene());
  return *match_;
}

UIManager& ScoreManager::ui() { return UIManager::instance(scene()); }

void ScoreManager::OnCreated() { SceneSingleton<ScoreManager>::Register(scene(), this); }
void ScoreManager::OnRemoved() { SceneSingleton<ScoreManager>::Withdraw(scene(), this); }

void ScoreManager::OnFirstFrame() {
  MatchState& m = match();
  PrefsStore& prefs = scene().prefs();
  UIManager& ui = this->ui();
  m.theTeamName = ReadName(prefs, keys::TeamName);

  // The opening pair: number 1 plays the right bat and number 2 the left, and the names below are
  // read by the same numbers.
  m.rBatNo = 1;
  m.lBatNo = 2;
  ui.UpdateRBatNo(m.rBatNo);
  ui.UpdateLBatNo(m.lBatNo);
  m.rightBatName = ReadName(prefs, keys::BatNname(1));
  m.leftBatName = ReadName(prefs, keys::BatNname(2));
  ui.UpdateRBName(m.rightBatName);
  ui.UpdateLBName(m.leftBatName);

  ui.UpdateCurrentFormat(m.currentFormat);
  ui.UpdateScoreText(m.score);
  ui.UpdateBallText(m.ball);
  ui.UpdateWicketText(wicket);
  ui.UpdateWicketRemainText(wicketRemain);
  ui.UpdateStrikeRate(strikeRate);
  ui.UpdateBallsRemainText(m.targetBalls);

  // The bests must be loaded before the first AddScore, which compares with these copies; an
  // unloaded one could let a lower score overwrite the stored best.
  highScore = prefs.GetInt(keys::HighScoreText);
  ui.UpdateHighScoreText(highScore);
  highScoreODI = prefs.GetInt(keys::HighScoreTextODI);
  ui.UpdateHighScoreODI(highScoreODI);

  ui.UpdateTargetScoreText(m.targetScore);
  ui.UpdateRunsRequiredText(m.targetScore);
  ui.UpdateTargetBallsText(m.targetBalls);

  LoadCareer();
  LoadHighScores(false);
  LoadHighScores(true);

  for (int n = 1; n <= kBatsmen; ++n) {
    // Batsmen count from 1 and the array from 0, so number 3 sits at index 2.
    Batrun[static_cast<std::size_t>(n - 1)] = prefs.GetInt(keys::BatNoScore(n));
    ui.UpdateBatrun(n, Batrun[static_cast<std::size_t>(n - 1)]);
  }
  CardChanged();  // the maximum and the high score follow on the next board
}

// Copies the stored career figures into MatchState and shows them. AddScore adds to achRuns and
// stores the sum, so scoring before this load would replace the career total with a wrong one.
void ScoreManager::LoadCareer() {
  MatchState& m = match();
  for (const CareerFigure& f : kCareerFigures) {
    m.*f.field = scene().prefs().GetInt(f.key);
    (ui().*f.show)(m.*f.field);
  }
}

// ------------------------------------------------------ resets, sets, reads

void ScoreManager::ResetScore() {
  match().score = 0;
  // A part of the score, so it is cleared with it; otherwise the batsmen could hold more runs than
  // the innings.
  match().batsmenRuns = 0;
  ui().UpdateScoreText(0);
}

void ScoreManager::ResetBall() {
  match().ball = 0;
  ui().UpdateBallText(0);
}

void ScoreManager::ResetWicket() {
  wicket = 0;
  ui().UpdateWicketText(0);
}

void ScoreManager::ResetWicketRemain() {
  wicketRemain = kWickets;
  ui().UpdateWicketRemainText(kWickets);
}

void ScoreManager::ResetFow(int n) {
  // Checked before the index is formed: row 0 would turn into a huge unsigned index.
  if (n < 1 || n > kWickets) {
    scene().Log("ScoreManager: ResetFow has no row " + std::to_string(n) + " (rows 1 to 10); nothing reset");
    return;
  }
  fow[static_cast<std::size_t>(n - 1)].clear();
  ui().UpdateFow(n, "");
}

void ScoreManager::ResetTargetBalls() {
  match().targetBalls = 0;
  ui().UpdateTargetBallsText(0);
}

void ScoreManager::ResetBallsRemain() {
  match().ballsRemain = 0;
  ui().UpdateBallsRemainText(0);
}

void ScoreManager::UpdateTargetBalls(int n) {
  // ballsRemain keeps its old value until the next AddBall works it out from this figure.
  match().targetBalls = n;
  ui().UpdateTargetBallsText(n);
}

void ScoreManager::AddPowerPlay(const std::string& text) {
  match().powerPlay = text;
  ui().UpdatePowerPlay(text);
}

void ScoreManager::AddCurrentFormat(const std::string& text) {
  match().currentFormat = text;
  ui().UpdateCurrentFormat(text);
}

// ---------------------------------------------------------- scoring events

void ScoreManager::AddScore(int amount) {
  MatchState& m = match();
  PrefsStore& prefs = scene().prefs();
  UIManager& ui = this->ui();
  Log* log = scene().services().log;
  // Saturating, because signed overflow is undefined; the text names the figure for the log.
  m.score = SaturatingAdd(m.score, amount, log, "the score");
  ui.UpdateScoreText(m.score);
  UpdateScoreBoard();
  if (targetBar) targetBar->SetScore(m.score);

  // Career runs grow with each scoring call, so those of an innings later abandoned count too.
  m.achRuns = SaturatingAdd(m.achRuns, amount, log, keys::AchRuns);
  ui.UpdateAchRuns(m.achRuns);
  ui.UpdateCareerRuns(m.achRuns);
  prefs.SetInt(keys::AchRuns, m.achRuns);

  // Held at 0 once the target is reached: a target of 150 leaves 10 at 140 and 0 at 156.
  runsRequired = m.score < m.targetScore ? m.targetScore - m.score : 0;
  ui.UpdateRunsRequiredText(runsRequired);

  for (const BestTotal& b : kBestTotals) {
    int& best = this->*b.best;
    // Just the best of the format in play can rise. With a best of 180, a score of 180 writes
    // nothing and 181 is stored.
    if (m.score > best && m.currentFormat == b.format) {
      best = m.score;
      prefs.SetInt(b.key, m.score);
      (ui.*b.show)(best);
    }
  }
  ui.UpdateCurrentFormat(m.currentFormat);
  // Comes last, so the decision sees this call's runs with the bests already raised.
  GameOver();
}

void ScoreManager::AddBall(int amount) {
  MatchState& m = match();
  UIManager& ui = this->ui();
  m.ball = SaturatingAdd(m.ball, amount, scene().services().log, "the balls");
  ui.UpdateBallText(m.ball);
  ui.UpdateTargetBallsText(m.targetBalls);
  // Derived afresh rather than counted down, so a changed allowance is picked up: 120 - 37 leaves
  // 83.
  m.ballsRemain = m.targetBalls - m.ball;
  ui.UpdateBallsRemainText(m.ballsRemain);
  UpdateScoreBoard();
  strikeRate = StrikeRate(m.score, m.ball);
  ui.UpdateStrikeRate(strikeRate);
  // Only the last ball itself ends the innings; stepping past it does not.
  if (m.ballsRemain == 0) {
    // The clock is stopped and the ball supply emptied before GameOver, so no further ball is due
    // when the result is decided.
    scene().clock().Stop();
    m.currentBallAmount = 0;
    GameOver();
  }
}

void ScoreManager::AddWicket(int amount) {
  UIManager& ui = this->ui();
  wicket = SaturatingAdd(wicket, amount, scene().services().log, "the wickets");
  ui.UpdateWicketText(wicket);
  UpdateScoreBoard();
  // Worked out before the loop, which finds its row by the wickets in hand.
  wicketRemain = kWickets - wicket;
  ui.UpdateWicketRemainText(wicketRemain);
  for (const FallOfWicket& f : kFallOfWicket) {
    // A count outside 0 to 10 matches no row and writes no text.
    if (f.wicketsInHand != wicketRemain) continue;
    std::string& text = fow[static_cast<std::size_t>(f.row - 1)];
    // Takes the score as it stands now; runs added after this call do not change the row.
    text = f.withScore ? std::to_string(match().score) + f.literal : std::string(f.literal);
    ui.UpdateFow(f.row, text);
  }
  // Runs at each wicket, whereas AddBall calls it just for the last ball.
  GameOver();
}

}  // namespace fc
