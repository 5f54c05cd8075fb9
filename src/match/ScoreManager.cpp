#include "match/ScoreManager.h"

#include <limits>

#include "engine/Scene.h"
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
  if (balls == 0) {
    if (runs == 0) return std::numeric_limits<float>::quiet_NaN();
    return runs > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
  }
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
constexpr FallOfWicket kFallOfWicket[] = {
    {10, 1, "1", false}, {9, 1, "/1", true}, {8, 2, "/2", true}, {7, 3, "/3", true},
    {6, 4, "/4", true},  {5, 5, "/5", true}, {4, 6, "/6", true}, {3, 7, "/7", true},
    {2, 8, "/8", true},  {1, 9, "/9", true}, {0, 10, "/10", true},
};

/// The best total of a format, raised during play by a strictly higher score.
struct BestTotal {
  const char* format;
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
  int* field;
  void (UIManager::*show)(int);
};
const CareerFigure kCareerFigures[] = {
    {keys::FiftyScore, &ScoreManager::fiftyScore, &UIManager::UpdateFiftyScore},
    {keys::HundredScore, &ScoreManager::hundredScore, &UIManager::UpdateHundredScore},
    {keys::HighBatScore, &ScoreManager::highBatScore, &UIManager::UpdateHighBatScore},
    {keys::AchGames, &ScoreManager::achGames, &UIManager::UpdateAchGames},
    {keys::AchRuns, &ScoreManager::achRuns, &UIManager::UpdateAchRuns},
    {keys::AchRuns, &ScoreManager::achRuns, &UIManager::UpdateCareerRuns},
    {keys::AchWins, &ScoreManager::achWins, &UIManager::UpdateAchWins},
    {keys::AchWinPct, &ScoreManager::achWinPct, &UIManager::UpdateAchWinPct},
};

}  // namespace

void ScoreManager::ResetClassState() {
  instance = nullptr;
  score = 0;
  ball = 0;
  ballsRemain = 120;
  currentFormat.clear();
  targetScore = 0;
  targetBalls = 0;
  powerPlay.clear();
  gameResult.clear();
  theTeamName.clear();
  gameScore = 0;
  gameMargin.clear();
  matchResult.clear();
  matchScore.clear();
  targetToGet.clear();
  lostComment.clear();
  wonComment.clear();
  achRuns = achGames = achWins = achWinPct = 0;
  fiftyScore = hundredScore = highBatScore = 0;
  rightBatScore = leftBatScore = 0;
  batOut.clear();
  rightBatName.clear();
  leftBatName.clear();
  rBatNo = lBatNo = 0;
}

UIManager& ScoreManager::ui() const { return *UIManager::instance; }

void ScoreManager::OnCreated() { instance = this; }

void ScoreManager::OnFirstFrame() {
  PrefsStore& prefs = scene().prefs();
  UIManager& ui = this->ui();
  theTeamName = prefs.GetString(keys::TeamName);

  rBatNo = 1;
  lBatNo = 2;
  ui.UpdateRBatNo(rBatNo);
  ui.UpdateLBatNo(lBatNo);
  rightBatName = prefs.GetString(keys::BatNname(1));
  leftBatName = prefs.GetString(keys::BatNname(2));
  ui.UpdateRBName(rightBatName);
  ui.UpdateLBName(leftBatName);

  ui.UpdateCurrentFormat(currentFormat);
  ui.UpdateScoreText(score);
  ui.UpdateBallText(ball);
  ui.UpdateWicketText(wicket);
  ui.UpdateWicketRemainText(wicketRemain);
  ui.UpdateStrikeRate(strikeRate);
  ui.UpdateBallsRemainText(GameManager::targetBalls);

  highScore = prefs.GetInt(keys::HighScoreText);
  ui.UpdateHighScoreText(highScore);
  highScoreODI = prefs.GetInt(keys::HighScoreTextODI);
  ui.UpdateHighScoreODI(highScoreODI);

  ui.UpdateTargetScoreText(targetScore);
  ui.UpdateRunsRequiredText(targetScore);
  ui.UpdateTargetBallsText(targetBalls);

  LoadCareer();
  LoadHighScores(false);
  LoadHighScores(true);

  for (int n = 1; n <= kBatsmen; ++n) {
    Batrun[static_cast<std::size_t>(n - 1)] = prefs.GetInt(keys::BatNoScore(n));
    ui.UpdateBatrun(n, Batrun[static_cast<std::size_t>(n - 1)]);
  }
}

void ScoreManager::LoadCareer() {
  for (const CareerFigure& f : kCareerFigures) {
    *f.field = scene().prefs().GetInt(f.key);
    (ui().*f.show)(*f.field);
  }
}

// ------------------------------------------------------ resets, sets, reads

void ScoreManager::ResetScore() {
  score = 0;
  ui().UpdateScoreText(0);
}

void ScoreManager::ResetBall() {
  ball = 0;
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
  if (n < 1 || n > kWickets) {
    scene().Log("ScoreManager: ResetFow has no row " + std::to_string(n) + " (rows 1 to 10); nothing reset");
    return;
  }
  fow[static_cast<std::size_t>(n - 1)].clear();
  ui().UpdateFow(n, "");
}

void ScoreManager::ResetTargetBalls() {
  targetBalls = 0;
  ui().UpdateTargetBallsText(0);
}

void ScoreManager::ResetBallsRemain() {
  ballsRemain = 0;
  ui().UpdateBallsRemainText(0);
}

void ScoreManager::UpdateTargetBalls(int n) {
  targetBalls = n;
  ui().UpdateTargetBallsText(n);
}

void ScoreManager::AddPowerPlay(const std::string& text) {
  powerPlay = text;
  ui().UpdatePowerPlay(text);
}

void ScoreManager::AddCurrentFormat(const std::string& text) {
  currentFormat = text;
  ui().UpdateCurrentFormat(text);
}

// ---------------------------------------------------------- scoring events

void ScoreManager::AddScore(int amount) {
  PrefsStore& prefs = scene().prefs();
  UIManager& ui = this->ui();
  score += amount;
  ui.UpdateScoreText(score);
  UpdateScoreBoard();
  if (targetBar) targetBar->SetScore(score);

  achRuns += amount;
  ui.UpdateAchRuns(achRuns);
  ui.UpdateCareerRuns(achRuns);
  prefs.SetInt(keys::AchRuns, achRuns);

  runsRequired = score < targetScore ? targetScore - score : 0;
  ui.UpdateRunsRequiredText(runsRequired);

  for (const BestTotal& b : kBestTotals) {
    int& best = this->*b.best;
    if (score > best && currentFormat == b.format) {
      best = score;
      prefs.SetInt(b.key, score);
      (ui.*b.show)(best);
    }
  }
  ui.UpdateCurrentFormat(currentFormat);
  GameOver();
}

void ScoreManager::AddBall(int amount) {
  UIManager& ui = this->ui();
  ball += amount;
  ui.UpdateBallText(ball);
  ui.UpdateTargetBallsText(targetBalls);
  ballsRemain = targetBalls - ball;
  ui.UpdateBallsRemainText(ballsRemain);
  UpdateScoreBoard();
  strikeRate = StrikeRate(score, ball);
  ui.UpdateStrikeRate(strikeRate);
  // Only the last ball itself ends the innings; stepping past it does not.
  if (ballsRemain == 0) {
    scene().clock().scale = 0.0f;
    GameManager::currentBallAmount = 0;
    GameOver();
  }
}

void ScoreManager::AddWicket(int amount) {
  UIManager& ui = this->ui();
  wicket += amount;
  ui.UpdateWicketText(wicket);
  UpdateScoreBoard();
  wicketRemain = kWickets - wicket;
  ui.UpdateWicketRemainText(wicketRemain);
  for (const FallOfWicket& f : kFallOfWicket) {
    if (f.wicketsInHand != wicketRemain) continue;
    std::string& text = fow[static_cast<std::size_t>(f.row - 1)];
    text = f.withScore ? std::to_string(score) + f.literal : std::string(f.literal);
    ui.UpdateFow(f.row, text);
  }
  GameOver();
}

}  // namespace fc
