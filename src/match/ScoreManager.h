#pragma once

#include <array>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Saturate.h"
#include "match/MatchState.h"

namespace fc {

class Scene;
class TargetBar;
class UIManager;
class Widget;

/// The state of the innings being played and the operations the table
/// reports its events with: runs, balls and wickets (`AddScore`, `AddBall`,
/// `AddWicket`), the batting pair and the batting card, the innings-end
/// check (`GameOver`), the two high-score tables and the career figures.
///
/// The innings state shared with the rest of the match engine lives in the
/// scene's `MatchState`; everything that must outlast a run is written to
/// the store in the operation that changes it. Every changed figure is shown
/// at once through `UIManager::instance`.
///
/// The scene sets `targetBar` and `rewardAdButton`; either may be left
/// null, and is then skipped.
class ScoreManager : public Behaviour {
 public:
  static constexpr int kBatsmen = 11;
  static constexpr int kWickets = 10;
  static constexpr int kRanks = 7;

  // ------------------------------------------------------------ class-wide
  /// `instance`: the scene's score manager. A scene without one is a fault
  /// of its set-up: the program stops with "ScoreManager is missing from
  /// the scene".
  static ScoreManager& instance(Scene& scene);
  /// The class-wide fields (`score`, `ball`, `currentFormat`, ...): the
  /// scene's match state, shared with `GameManager`.
  MatchState& match();

  // ---------------------------------------------------- set by the scene
  TargetBar* targetBar = nullptr;
  Widget* rewardAdButton = nullptr;  ///< offers the rewarded video

  // ------------------------------------------------------ per-object state
  int wicket = 0;
  int wicketRemain = 0;
  int runsRequired = 0;
  std::array<std::string, kWickets> fow{};  ///< fall of wicket N at N-1
  float strikeRate = 0.0f;
  int targetWickets = 10;                                            ///< the wicket count that ends the innings
  int highScore = 0;                                                 ///< best T20 total, loaded at start
  int highScoreODI = 0;                                              ///< best ODI total, loaded at start
  int sixRun = 0, dotBall = 0, oneRun = 0, twoRun = 0, fourRun = 0;  ///< tallies, never shown
  std::array<int, kBatsmen> Batrun{};                                ///< the card as last read, batsman N at N-1
  int mBatRun = 0;                                                   ///< highest on the card
  int gameLostRuns = 0;
  int gameWonWkts = 0;
  // Display copies of the two high-score tables, rank N at N-1.
  std::array<std::string, kRanks> TTeamHS{}, TResHS{}, TMarHS{};
  std::array<int, kRanks> THS{}, TWkHS{};
  std::array<std::string, kRanks> OTeamHS{}, OResHS{}, OMarHS{};
  std::array<int, kRanks> OHS{}, OWkHS{};

  void OnCreated() override;
  void OnRemoved() override;
  /// Shows the saved state: the pair, the innings figures, the best
  /// totals, the career figures, both high-score tables and the card.
  void OnFirstFrame() override;

  // ---------------------------------------------------------------- tallies
  void AddSixRun(int amount) { sixRun = SaturatingAdd(sixRun, amount); }
  void AddFourRun(int amount) { fourRun = SaturatingAdd(fourRun, amount); }
  void AddTwoRun(int amount) { twoRun = SaturatingAdd(twoRun, amount); }
  void AddOneRun(int amount) { oneRun = SaturatingAdd(oneRun, amount); }
  void AddDotBall(int amount) { dotBall = SaturatingAdd(dotBall, amount); }
  void ResetSixRun() { sixRun = 0; }
  void ResetFourRun() { fourRun = 0; }
  void ResetTwoRun() { twoRun = 0; }
  void ResetOneRun() { oneRun = 0; }
  void ResetDotBall() { dotBall = 0; }

  // ------------------------------------------------- resets, sets, reads
  void ResetScore();
  void ResetBall();
  void ResetWicket();
  void ResetWicketRemain();
  /// Empties fall-of-wicket text n (1..10); other rows are left alone.
  void ResetFow(int n);
  void ResetTargetBalls();
  void ResetBallsRemain();
  void UpdateTargetBalls(int n);
  void AddPowerPlay(const std::string& text);
  void AddCurrentFormat(const std::string& text);
  int ReadScore() { return match().score; }
  int ReadBall() { return match().ball; }
  int ReadWicket() const { return wicket; }

  // ------------------------------------------------------ scoring events
  /// Adds runs; refreshes the card, the bar, the career runs, the runs
  /// required and the best total of the format; runs the innings-end check.
  void AddScore(int amount);
  /// Counts balls; refreshes the balls left and the strike rate; ends the
  /// innings when the last ball is counted.
  void AddBall(int amount);
  /// Counts wickets, writes the fall-of-wicket text and runs the check.
  void AddWicket(int amount);

  // ------------------------------------------------ batting pair and card
  void AddScoreRightBat(int amount);
  void AddScoreLeftBat(int amount);
  /// The right batsman is out: the next batsman in the order takes the
  /// right bat. Once the innings is decided it closes the card for both
  /// batsmen instead, and only once.
  void RightBatOut();
  void LeftBatOut();
  /// Counts a fifty or a hundred for the batsman's current score.
  void AddRight50Score();
  void AddLeft50Score();
  /// Reads the card from the store and refreshes the card, the highest
  /// individual score and the scoreboard lines.
  void UpdateScoreBoard();
  /// The batting card in the store has changed (a finished innings written,
  /// the card cleared): the next `UpdateScoreBoard` reads it again. Until
  /// then the board keeps the card it read, so that a run scored (which
  /// changes no finished innings) costs no store reads.
  void CardChanged() { cardRead_ = false; }

  // --------------------------------------------------------- innings end
  /// Decides the innings once: lost when short of the target with ten
  /// wickets down or no balls left, won when the target is reached. Stops
  /// the game, shows the result, counts the game, closes the card, enters
  /// the innings in its format's table and flushes the store. Asked for
  /// from a contact (a run, a wicket, the last ball), the decision is taken
  /// once after the physics step, however many contacts of the step asked;
  /// asked for elsewhere, at once.
  void GameOver();
  // Outcomes of a rewarded video: each writes one log line.
  void SuccessRuns();
  void SuccessWkts();
  void Skip();
  void Failed();

  // --------------------------------------------------- high-score tables
  /// Enters the finished innings into the T20 table and shows the table.
  void UpdateGameHS();
  void UpdateGameHSODI();

 private:
  enum class Side { Right, Left };
  struct Pair;
  Pair Batsman(Side side);
  void BatOut(Side side);
  void CloseCard(Side closer);
  void Add50Score(int runs);

  void DecideLost();
  void DecideWon();
  void CommonClose();
  void UpdateWinPct();
  /// What both decisions share once the table is empty: the career wins,
  /// the result lines, the card close, the table entry and the flush.
  void FinishInnings(const char* result, const char* by, int margin, const char* unit);

  void EnterHighScore(bool odi);
  void LoadHighScores(bool odi);
  void LoadCareer();

  UIManager& ui();
  /// True once the innings-end check has decided the innings.
  bool Decided() { return match().result != MatchState::Result::Playing; }
  /// The decision GameOver asks for, taken once after the step.
  void DecideInnings();
  bool endAsked_ = false;

  /// Set when the card of the decided innings has been closed; a later
  /// dismissal in the same innings then writes nothing.
  bool cardClosed_ = false;
  bool cardRead_ = false;  ///< `Batrun`, `mBatRun` and the high score hold the store's card
  MatchState* match_ = nullptr;
};

}  // namespace fc
