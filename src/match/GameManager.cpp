// Match set-up and the ball supply: target choice, match start, leaving a
// match, the scoreboard reset, and the store flushes on quit and background.

#include "match/BattingPairDisplay.h"
#include "match/GameManager.h"

#include <cctype>
#include <charconv>
#include <optional>

#include "engine/NameCap.h"
#include "engine/SoundSource.h"
#include "engine/SceneObject.h"
#include "engine/PrefsStore.h"
#include "engine/Saturate.h"
#include "engine/Scene.h"
#include "engine/SceneSingleton.h"
#include "match/InningsStory.h"
#include "match/ScoreManager.h"
#include "match/TakeBallsOff.h"
#include "match/TargetBar.h"
#include "prefs/Keys.h"
#include "screens/UIManager.h"

namespace fc {

namespace {

constexpr int kBats = 11;
constexpr int kWickets = 10;
// A typed target outside these would be won before the first run (0 or
// less) or overflow the chase figures; the game's own rules never go near.
constexpr int kLowestTypedTarget = 1;
constexpr int kHighestTypedTarget = 9999;

/// One band of a target rule: the best score (when `addBest`) plus a
/// uniform integer in [lo, hi); a one-value range draws nothing.
struct Band {
  bool addBest;
  int lo;
  int hi;
};

/// How a target is chosen from the best score h of a format: the low band
/// for h up to `lowMax`, the high band from `highMin` on, the middle band
/// between.
struct TargetRule {
  bool redraw;  ///< false: the format lists' choice; true: ResetTarget's
  const char* format;
  int lowMax;
  int highMin;
  Band low, middle, high;
};

constexpr TargetRule kTargetRules[] = {
    {false, "T20", 124, 180, {false, 125, 126}, {true, 10, 11}, {false, 150, 230}},
    {false, "ODI", 224, 250, {false, 225, 226}, {true, 10, 11}, {false, 250, 425}},
    {true, "T20", 124, 180, {false, 110, 125}, {true, 10, 20}, {false, 150, 230}},
    {true, "ODI", 224, 250, {false, 200, 225}, {true, 10, 20}, {false, 250, 425}},
};

/// What a format fixes: its name, its balls and the key of its best total.
struct FormatFacts {
  const char* name;
  int balls;
  const char* bestKey;
};

constexpr FormatFacts kT20{"T20", 120, keys::HighScoreText};
constexpr FormatFacts kODI{"ODI", 300, keys::HighScoreTextODI};

int DrawTarget(bool redraw, const std::string& format, int best, Random& random) {
  for (const TargetRule& rule : kTargetRules) {
    if (rule.redraw != redraw || format != rule.format) continue;
    const Band& band = best <= rule.lowMax ? rule.low : best >= rule.highMin ? rule.high : rule.middle;
    const int drawn = band.hi - band.lo == 1 ? band.lo : random.Range(band.lo, band.hi);
    return SaturatingAdd(band.addBest ? best : 0, drawn);
  }
  return 0;
}

/// A decimal integer with an optional sign and white space around it; no
/// value for anything else (empty, trailing letters, out of range).
std::optional<int> ParseTarget(const std::string& text) {
  std::size_t begin = 0, end = text.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  if (begin < end && text[begin] == '+') {
    ++begin;
    if (begin < end && text[begin] == '-') return std::nullopt;  // "+-5" is no number
  }
  int value = 0;
  const char* first = text.data() + begin;
  const char* last = text.data() + end;
  auto [ptr, ec] = std::from_chars(first, last, value);
  if (begin == end || ec != std::errc() || ptr != last) return std::nullopt;
  return value;
}

}  // namespace

GameManager& GameManager::instance(Scene& scene) { return SceneSingleton<GameManager>::Get(scene, "GameManager"); }

MatchState& GameManager::match() {
  if (!match_) match_ = &MatchState::Of(scene());
  return *match_;
}

UIManager& GameManager::Ui() { return UIManager::instance(scene()); }

void GameManager::OnRemoved() { SceneSingleton<GameManager>::Withdraw(scene(), this); }

void GameManager::OnCreated() {
  SceneSingleton<GameManager>::Register(scene(), this);
  audioData = object().Find<SoundSource>();
  // The hooks hold the scene, not this object, so they stay safe to run
  // whatever happens to the object before the app quits.
  Scene* s = &scene();
  scene().AddQuitHook([s] { s->prefs().Flush(); });
  // A phone may end a backgrounded app without a quit: save what is pending.
  scene().AddBackgroundHook([s] { s->prefs().Flush(); });
}

void GameManager::OnFirstFrame() {
  MatchState& m = match();
  PrefsStore& prefs = scene().prefs();
  UIManager& ui = Ui();
  ResetScoreBoard();
  theTeamName = ReadName(prefs, keys::TeamName);
  ui.UpdateTeamNameButton("My Team");
  highScore = prefs.GetInt(keys::HighScoreText);
  ui.UpdateHighScoreText(highScore);
  highScoreODI = prefs.GetInt(keys::HighScoreTextODI);
  ui.UpdateHighScoreODI(highScoreODI);
  rightBatName = ReadName(prefs, keys::BatNname(1));
  leftBatName = ReadName(prefs, keys::BatNname(2));
  ui.UpdateLBName(leftBatName);
  ui.UpdateRBName(rightBatName);
  ui.UpdateCurrentFormat(m.currentFormat);
  ui.UpdateTargetScoreText(0);
  ui.UpdateTargetBallsText(m.targetBalls);
  ui.UpdateBallsRemainText(m.targetBalls);
  ui.ShowGameOverWonPanel(false);
  ui.ShowGameOverLostPanel(false);
  ui.ShowFeedbackPanel(false);
  ui.ShowInningsPanels(false);
  ui.ShowPauseButton(false);
  ui.ShowResumeButton(false);
  for (int n = 1; n <= kBats; ++n) ui.UpdateBatname(n, ReadName(prefs, keys::BatNname(n)));
}

// ------------------------------------------------------------------ targets

void GameManager::SetMaxTarget(int target) {
  if (targetBar) targetBar->SetMaxTarget(target);
}

void GameManager::ShowTargetAndBlankInnings(int balls) {
  UIManager& ui = Ui();
  const int target = match().targetScore;
  ui.UpdateTargetScoreText(target);
  ui.UpdateRunsRequiredText(target);
  ui.UpdateBallsRemainText(balls);
  ui.UpdateScoreText(0);
  ui.UpdateBallText(0);
  ui.UpdateWicketText(0);
  ui.UpdateWicketRemainText(kWickets);
  ui.UpdateStrikeRate(0.0f);
  ui.UpdateTargetBallsText(balls);
}

void GameManager::SetTarget(Format format, bool redraw) {
  MatchState& m = match();
  const FormatFacts& f = format == Format::ODI ? kODI : kT20;
  ++m.innings;
  UIManager& ui = Ui();
  const int best = scene().prefs().GetInt(f.bestKey);
  (format == Format::ODI ? highScoreODI : highScore) = best;
  m.targetScore = DrawTarget(redraw, f.name, best, scene().random());
  m.targetBalls = f.balls;
  m.currentFormat = f.name;
  // The own-target field offers the target in force, never a stale one.
  ui.RevisedTarget(m.targetScore);
  if (format == Format::ODI) {
    ui.UpdateTargetODI(m.targetScore);
    ui.ShowTargetT20Panel(false);
    ui.ShowTargetODIPanel(true);
  } else {
    ui.UpdateTargetT20(m.targetScore);
    ui.ShowTargetT20Panel(true);
    ui.ShowTargetODIPanel(false);
  }
}

void GameManager::ChooseTarget(Format format) {
  MatchState& m = match();
  UIManager& ui = Ui();
  ResetScoreBoard();
  ui.ShowFeedbackPanel(false);
  ui.ShowInningsPanels(false);
  SetTarget(format, false);
  scene().prefs().SetString(keys::CurrentFormat, m.currentFormat);
  ui.UpdateCurrentFormat(m.currentFormat);
  ShowTargetAndBlankInnings(m.targetBalls);
  SetMaxTarget(m.targetScore);
}

void GameManager::GameTargetT20() { ChooseTarget(Format::T20); }
void GameManager::GameTargetODI() { ChooseTarget(Format::ODI); }

void GameManager::ResetTarget() {
  MatchState& m = match();
  // Neither the saved format nor the scoreboard changes here.
  if (m.currentFormat == kODI.name)
    SetTarget(Format::ODI, true);
  else if (m.currentFormat == kT20.name)
    SetTarget(Format::T20, true);
  Ui().UpdateCurrentFormat(m.currentFormat);
  ShowTargetAndBlankInnings(m.targetBalls);
  SetMaxTarget(m.targetScore);
}

void GameManager::RevisedTarget() {
  const std::optional<int> typed = ParseTarget(inputFieldRevisedTarget->text);
  UIManager& ui = Ui();
  if (!typed || *typed < kLowestTypedTarget || *typed > kHighestTypedTarget) {
    ui.RefuseRevisedTarget(kLowestTypedTarget, kHighestTypedTarget);
    return;
  }
  revisedTarget = *typed;
  match().targetScore = revisedTarget;
  ui.RevisedTarget(revisedTarget);
  ui.UpdateTargetODI(revisedTarget);
  ui.UpdateTargetT20(revisedTarget);
  ui.UpdateTargetScoreText(revisedTarget);
  ui.UpdateRunsRequiredText(revisedTarget);
  SetMaxTarget(revisedTarget);
}

// ---------------------------------------------------------- match lifecycle

void GameManager::StartMatch(Format format) {
  MatchState& m = match();
  const FormatFacts& f = format == Format::ODI ? kODI : kT20;
  UIManager& ui = Ui();
  ScoreManager& sm = ScoreManager::instance(scene());
  InningsStory::Of(scene()).Start(scene());
  StoreTeam();
  LoadTeam();
  ResetScoreBoard();
  ui.ShowInningsPanels(true);
  ui.ShowSelectTeamBanner(false);
  // A new innings starts running: no pause of the last one carries over.
  scene().clock().paused = false;
  scene().clock().Run();

  int& best = format == Format::ODI ? highScoreODI : highScore;
  best = scene().prefs().GetInt(f.bestKey);
  m.targetBalls = m.ballsRemain = f.balls;
  m.currentFormat = f.name;
  ui.UpdateCurrentFormat(m.currentFormat);
  ui.UpdateTargetBallsText(m.targetBalls);
  ui.UpdateBallsRemainText(m.ballsRemain);
  if (format == Format::T20) ui.UpdateTargetT20(m.targetScore);

  ui.ShowGameOverPanel(false);
  ui.ShowGameOverWonPanel(false);
  ui.ShowGameOverLostPanel(false);
  ui.ShowFeedbackPanel(false);

  sm.ResetScore();
  sm.ResetBall();
  sm.ResetWicket();
  sm.ResetWicketRemain();
  for (int n = 1; n <= kWickets; ++n) sm.ResetFow(n);

  if (format == Format::ODI)
    ui.UpdateHighScoreODI(best);
  else
    ui.UpdateHighScoreText(best);
  ui.UpdateTargetScoreText(m.targetScore);
  ui.UpdateRunsRequiredText(m.targetScore);
  SetMaxTarget(m.targetScore);
  sm.UpdateScoreBoard();

  m.activeBallsOnPlayfield = 0;
  ClearTable(true);
  GameOver();
  // Every innings starts from the table as it was made, whatever the last
  // one left on it: so an innings plays again the same from its replay.
  scene().ResetPlay();
  m.currentBallAmount = m.startBallAmount;
  CreateNewBall();
  if (audioData) audioData->Stop();
}

void GameManager::ResetT20Game() { StartMatch(Format::T20); }
void GameManager::ResetODIGame() { StartMatch(Format::ODI); }

void GameManager::ClearTable(bool sideBalls) { TakeBallsOff(scene(), sideBalls); }

void GameManager::LeaveMatch(bool sideBalls) {
  MatchState& m = match();
  ++m.innings;
  scene().clock().Stop();
  GameOver();
  // An innings left for the menu is over: it is not offered again.
  InningsStory::Of(scene()).Abandon(scene());
  ClearTable(sideBalls);
  m.activeBallsOnPlayfield = 0;
  m.currentBallAmount = 0;
  UIManager& ui = Ui();
  ui.ShowGameOverDisplay(true);
  ui.ShowLeftBatPanel(false);
  ui.ShowRightBatPanel(false);
  ui.ShowScorePanel(false);
}

void GameManager::NewGame() {
  MatchState& m = match();
  LeaveMatch(true);
  UIManager& ui = Ui();
  ui.ShowGameOverWonPanel(false);
  ui.ShowGameOverLostPanel(false);
  ui.ShowSelectTeamBanner(true);
  m.currentFormat = scene().prefs().GetString(keys::CurrentFormat);
  if (m.currentFormat == kT20.name)
    GameTargetT20();
  else if (m.currentFormat == kODI.name)
    GameTargetODI();
}

void GameManager::RestartScene() {
  // Only the ball no bat has touched is taken off here.
  const std::string played = match().currentFormat;
  LeaveMatch(false);
  Ui().ShowTargetPanel(false);
  // The format that was played is set up again (and stays the saved one).
  if (played == kODI.name)
    GameTargetODI();
  else if (played == kT20.name)
    GameTargetT20();
}

void GameManager::ResetScoreBoard() {
  MatchState& m = match();
  UIManager& ui = Ui();
  PrefsStore& prefs = scene().prefs();
  for (int n = 1; n <= kBats; ++n) {
    ui.UpdateBatrun(n, 0);
    prefs.SetInt(keys::BatNoScore(n), 0);
  }
  if (ScoreManager* sm = SceneSingleton<ScoreManager>::Find(scene())) sm->CardChanged();
  ui.UpdateMaxBatRun(0);

  m.rBatNo = 1;
  m.lBatNo = 2;
  m.rightBatScore = 0;
  m.leftBatScore = 0;
  m.rightBatName = ReadName(prefs, keys::BatNname(1));
  m.leftBatName = ReadName(prefs, keys::BatNname(2));
  ShowBattingPair(ui, m);

  m.gameResult = "";
  m.result = MatchState::Result::Playing;
  m.lastBat = MatchState::LastBat::Left;
  m.matchResult = "Result";
  m.matchScore = "0-0";
  ui.UpdateSBMatchResult(m.matchResult);
  ui.UpdateSBMatchScore(m.matchScore);

  for (int n = 1; n <= kBats; ++n) ui.UpdateBatname(n, ReadName(prefs, keys::BatNname(n)));
  for (int n = 1; n <= kWickets; ++n) ui.UpdateFow(n, "/" + keys::Num(n));
  prefs.Flush();
}

// -------------------------------------------------------------- ball supply

void GameManager::CreateNewBall() {
  MatchState& m = match();
  if (m.activeBallsOnPlayfield == 0 && m.currentBallAmount >= 1) {
    spawnLocations = scene().AllTagged("Runup");
    // A scene without run-up points or ball cannot supply a ball: leave the
    // supply as it is rather than count a ball that never came.
    if (spawnLocations.empty() || !ballTemplate) return;
    const int pick = scene().random().Range(0, static_cast<int>(spawnLocations.size()));
    scene().Spawn(*ballTemplate, spawnLocations[static_cast<std::size_t>(pick)]->position);
    UpdateBallsOnPlayfield(1);
    m.currentBallAmount -= 1;
  } else if (m.activeBallsOnPlayfield == 0 && m.currentBallAmount == 0) {
    GameOver();
    scene().clock().Stop();
  }
}

void GameManager::UpdateBallsOnPlayfield(int change) { match().activeBallsOnPlayfield += change; }

void GameManager::GameOver() { CancelCallsLater(); }

// -------------------------------------------------------------------- music

void GameManager::GameMusicOn() {
  if (audioData) audioData->Play();
}

void GameManager::GameMusicOff() {
  if (audioData) audioData->Stop();
}

}  // namespace fc
