#pragma once

#include <string>

namespace fc {

class Scene;

/// The state of the match in play: the class-wide fields of `ScoreManager`
/// and `GameManager`, each figure in one place under its own name. The
/// scene owns it (`Of`), so it lives as long as the scene and a new scene
/// starts from the values below, which are the ones a program run starts
/// with.
///
/// The match engine changes it; the table, the screens and the team lists
/// read it (and the batting pair's `batOut` is set by the table).
struct MatchState {
  /// The scene's match state, made on first use.
  [[gnu::hot]] static MatchState& Of(Scene& scene);

  // ---------------------------------------------------------- the innings
  int score = 0;  ///< runs in the innings
  /// Of `score`, the runs the batsmen made; the rest are extras (bumpers,
  /// wides, a ball no bat touched, the rewarded six).
  int batsmenRuns = 0;
  int ball = 0;           ///< balls counted in the innings
  int ballsRemain = 120;  ///< targetBalls - ball
  /// "T20", "ODI" or "" (none yet). The format of the innings for the
  /// match engine and for `GameManager`'s display alike.
  std::string currentFormat;
  int targetScore = 0;    ///< runs the innings must reach to win
  int targetBalls = 0;    ///< balls allowed in the innings (both managers' figure)
  std::string powerPlay;  ///< power-play label text
  /// Counts the innings started and left: what belongs to an innings (the
  /// table's floating texts) ends when this moves on.
  int innings = 0;

  // ------------------------------------------------- the result and card
  std::string gameResult;  ///< "" while played, then "Won" / "Lost"
  /// The result as the match engine decides by it, set with `gameResult`
  /// (whose text is for the screens and the tables).
  enum class Result { Playing, Won, Lost };
  Result result = Result::Playing;
  /// The side of the bat that hit a ball last this innings (the card is
  /// closed through it): set by the bats as they mark the ball.
  enum class LastBat { Left, Right };
  LastBat lastBat = LastBat::Left;
  std::string theTeamName;  ///< the playing team's name
  int gameScore = 0;        ///< the final score, for the tables
  std::string gameMargin;   ///< "12 runs" or "4 wkts"
  std::string matchResult;  ///< scoreboard result line
  std::string matchScore;   ///< scoreboard "score - wickets"
  std::string targetToGet;  ///< scoreboard chase line
  std::string lostComment, wonComment;

  // ---------------------------------------------------- career figures
  // Working copies of the stored ones (the key is the record).
  int achRuns = 0, achGames = 0, achWins = 0, achWinPct = 0;
  int fiftyScore = 0, hundredScore = 0, highBatScore = 0;

  // -------------------------------------------------- the batting pair
  // The right batsman plays the right bat, the left the left.
  int rightBatScore = 0, leftBatScore = 0;
  std::string batOut;  ///< "RightBatOut" / "LeftBatOut", set by the table
  std::string rightBatName, leftBatName;
  int rBatNo = 0, lBatNo = 0;  ///< batting-order numbers, 1..11

  // ------------------------------------------------------ the ball supply
  /// Balls the table may receive in one innings: one for each wicket.
  int startBallAmount = 10;
  /// Balls still to be put on the table in this innings.
  int currentBallAmount = 0;
  /// Balls now on the table (0 or 1 in play).
  int activeBallsOnPlayfield = 0;
};

}  // namespace fc
