#pragma once

#include <array>
#include <string>

#include "engine/Behaviour.h"

namespace fc {

class TargetBar;
class UIManager;
class Widget;

/// The state of the innings being played and the operations the table
/// reports its events with: runs, balls and wickets (`AddScore`, `AddBall`,
/// `AddWicket`), the batting pair and the batting card, the innings-end
/// check (`GameOver`), the two high-score tables and the career figures.
///
/// The innings state lives in class-wide fields for the whole run of the
/// program; everything that must outlast a run is written to the store in
/// the operation that changes it. Every changed figure is shown at once
/// through `UIManager::instance`.
///
/// The scene sets `targetBar` and `rewardAdButton`; either may be left
/// null, and is then skipped.
class ScoreManager : public Behaviour {
 public:
  static constexpr int kBatsmen = 11;
  static constexpr int kWickets = 10;
  static constexpr int kRanks = 7;

  // ------------------------------------------------------------ class-wide
  static inline ScoreManager* instance = nullptr;
  static inline int score = 0;          ///< runs in the innings
  static inline int ball = 0;           ///< balls counted in the innings
  static inline int ballsRemain = 120;  ///< targetBalls - ball
  static inline std::string currentFormat;  ///< "T20", "ODI" or "" (none yet)
  static inline int targetScore = 0;    ///< runs the innings must reach to win
  static inline int targetBalls = 0;    ///< balls allowed in the innings
  static inline std::string powerPlay;  ///< power-play label text
  static inline std::string gameResult;   ///< "" while played, then "Won" / "Lost"
  static inline std::string theTeamName;  ///< the playing team's name
  static inline int gameScore = 0;        ///< the final score, for the tables
  static inline std::string gameMargin;   ///< "12 runs" or "4 wkts"
  static inline std::string matchResult;  ///< scoreboard result line
  static inline std::string matchScore;   ///< scoreboard "score - wickets"
  static inline std::string targetToGet;  ///< scoreboard chase line
  static inline std::string lostComment, wonComment;
  // Career figures: working copies of the stored ones (the key is the record).
  static inline int achRuns = 0, achGames = 0, achWins = 0, achWinPct = 0;
  static inline int fiftyScore = 0, hundredScore = 0, highBatScore = 0;
  // The batting pair: the right batsman plays the right bat, the left the left.
  static inline int rightBatScore = 0, leftBatScore = 0;
  static inline std::string batOut;  ///< "RightBatOut" / "LeftBatOut", set by the table
  static inline std::string rightBatName, leftBatName;
  static inline int rBatNo = 0, lBatNo = 0;  ///< batting-order numbers, 1..11

  /// Restores every class-wide field to its value at program start.
  static void ResetClassState();

  // ---------------------------------------------------- set by the scene
  TargetBar* targetBar = nullptr;
  Widget* rewardAdButton = nullptr;  ///< offers the rewarded video

  // ------------------------------------------------------ per-object state
  int wicket = 0;
  int wicketRemain = 0;
  int runsRequired = 0;
  std::array<std::string, kWickets> fow{};  ///< fall of wicket N at N-1
  float strikeRate = 0.0f;
  int targetWickets = 10;  ///< the wicket count that ends the innings
  int highScore = 0;       ///< best T20 total, loaded at start
  int highScoreODI = 0;    ///< best ODI total, loaded at start
  int sixRun = 0, dotBall = 0, oneRun = 0, twoRun = 0, fourRun = 0;  ///< tallies, never shown
  std::array<int, kBatsmen> Batrun{};  ///< the card as last read, batsman N at N-1
  int mBatRun = 0;                     ///< highest on the card
  int gameLostRuns = 0;
  int gameWonWkts = 0;
  // Display copies of the two high-score tables, rank N at N-1.
  std::array<std::string, kRanks> TTeamHS{}, TResHS{}, TMarHS{};
  std::array<int, kRanks> THS{}, TWkHS{};
  std::array<std::string, kRanks> OTeamHS{}, OResHS{}, OMarHS{};
  std::array<int, kRanks> OHS{}, OWkHS{};

  void OnCreated() override;
  /// Shows the saved state: the pair, the innings figures, the best
  /// totals, the career figures, both high-score tables and the card.
  void OnFirstFrame() override;

  // ---------------------------------------------------------------- tallies
  void AddSixRun(int amount) { sixRun += amount; }
  void AddFourRun(int amount) { fourRun += amount; }
  void AddTwoRun(int amount) { twoRun += amount; }
  void AddOneRun(int amount) { oneRun += amount; }
  void AddDotBall(int amount) { dotBall += amount; }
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
  int ReadScore() const { return score; }
  int ReadBall() const { return ball; }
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

  // --------------------------------------------------------- innings end
  /// Decides the innings once: lost when short of the target with ten
  /// wickets down or no balls left, won when the target is reached. Stops
  /// the game, shows the result, counts the game, closes the card, enters
  /// the innings in its format's table and flushes the store.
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

  UIManager& ui() const;
  /// True once the innings-end check has decided the innings.
  static bool Decided() { return gameResult == "Won" || gameResult == "Lost"; }

  /// Set when the card of the decided innings has been closed; a later
  /// dismissal in the same innings then writes nothing.
  bool cardClosed_ = false;
};

}  // namespace fc
