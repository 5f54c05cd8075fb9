#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/ObjectTemplate.h"
#include "match/MatchState.h"

namespace fc {

class Scene;
class SoundSource;
class SceneObject;
class TargetBar;
class UIManager;
class Widget;

/// Prepares each match and keeps the table supplied with balls: chooses the
/// target of a format from the player's best score in it, resets the innings
/// and the display, starts the match and puts a new ball on a run-up point
/// whenever the table is empty and balls remain. It also moves team data
/// between the slots, the team inputs and the playing team, resets the
/// career figures, and flushes the store when the app quits or goes to the
/// background.
///
/// The scene sets `ballTemplate`, `targetBar` and the input widgets; the
/// object carries its own `SoundSource` (the menu music).
class GameManager : public Behaviour {
 public:
  // ------------------------------------------------------------ class-wide
  /// `instance`: the scene's game manager; a scene without one stops the
  /// program with "GameManager is missing from the scene".
  static GameManager& instance(Scene& scene);
  /// The class-wide fields (`startBallAmount`, `currentBallAmount`,
  /// `activeBallsOnPlayfield`, and the format and balls it shares with
  /// `ScoreManager`): the scene's match state.
  MatchState& match();

  // ---------------------------------------------------- set by the scene
  TemplateRef ballTemplate;                   ///< the ball; tagged "Ball"
  Widget* inputFieldRevisedTarget = nullptr;  ///< input for a typed target
  TargetBar* targetBar = nullptr;             ///< the score-against-target bar
  Widget* inputFieldTeam = nullptr;           ///< shows the playing team's name
  Widget* inputEditTeam = nullptr;            ///< the editor's team name
  std::array<Widget*, 11> inputBat{};         ///< the editor's batsmen, N at N-1

  // ------------------------------------------------------ per-object state
  std::string theTeamName;                   ///< the playing team's name, as last stored
  int revisedTarget = 0;                     ///< the last target typed by the player
  int highScore = 0;                         ///< best T20 total, read when a target is chosen
  int highScoreODI = 0;                      ///< best ODI total, likewise
  std::string rightBatName, leftBatName;     ///< the openers, read at start-up
  std::vector<SceneObject*> spawnLocations;  ///< run-up points of the last ball
  SoundSource* audioData = nullptr;          ///< own audio source: menu music
  // The team editor's values last saved by EditTeam.
  std::string editTeam;
  std::array<std::string, 11> editBat;
  // The playing team as last loaded by LoadTeam.
  std::string Teamname;
  std::array<std::string, 11> Batname;
  // This class's copies of the career figures (changed by the direct reset).
  int fiftyScore = 0, hundredScore = 0, achGames = 0, highBatScore = 0, achRuns = 0, achWins = 0, achWinPct = 0;

  void OnCreated() override;
  void OnRemoved() override;
  void OnFirstFrame() override;

  // --------------------------------------------------------------- targets
  /// Chooses the T20 target from the T20 best and prepares the menu display.
  void GameTargetT20();
  void GameTargetODI();
  /// Draws a new target for the current format (nothing but the display
  /// refresh while no format is chosen).
  void ResetTarget();
  /// Takes the target typed into `inputFieldRevisedTarget`: a decimal
  /// integer from 1 to 9999, with optional sign and surrounding white
  /// space. Anything else leaves the target as it was and the field says
  /// why.
  void RevisedTarget();

  // ------------------------------------------------------ match lifecycle
  void ResetT20Game();
  void ResetODIGame();
  /// Leaves the match for the menu, keeping the saved format.
  void NewGame();
  /// Leaves the match for the menu and sets up the format just played.
  void RestartScene();
  /// Clears the batting card and the scoreboard, then flushes the store.
  void ResetScoreBoard();

  // ----------------------------------------------------------- ball supply
  /// Puts a ball on a random run-up point if the table is empty and balls
  /// remain; stops the game when the supply is exactly used up.
  void CreateNewBall();
  void UpdateBallsOnPlayfield(int change);
  /// Cancels any delayed call pending on this object.
  void GameOver();

  // ----------------------------------------------------------------- music
  void GameMusicOn();
  void GameMusicOff();

  // ----------------------------------------------------------------- teams
  // Defined with the teams (teams/GameManagerTeams.cpp): they read the team
  // selection, which sits above the match engine.
  /// Copies the current slot into the playing team (no flush).
  void LoadTeam();
  /// Saves the editor's twelve inputs into the current slot, loads it and
  /// saves the store; while the editor shows a list's placeholder ("Select
  /// Team" in the name input) instead of a slot it writes nothing.
  void EditTeam();
  /// Saves the shown team name as the playing team's name.
  void StoreTeam();

  // --------------------------------------------------------- career figures
  /// The answer to the career-reset question: 1 resets, anything else not;
  /// then closes the question and resumes.
  void onUserClickYesNoAch(int choice);
  /// Resets the career figures without a question.
  void ResetAchievements();

 private:
  enum class Format { T20, ODI };
  /// Draws the target of `format` from its best score (ResetTarget's rule
  /// when `redraw`), sets both copies of the balls and the format, and
  /// shows the format's target panel.
  void SetTarget(Format format, bool redraw);
  void ChooseTarget(Format format);
  void ShowTargetAndBlankInnings(int balls);
  void StartMatch(Format format);
  /// Destroys the ball; with `sideBalls` also the balls a bat touched.
  void ClearTable(bool sideBalls);
  /// Stops the game, empties the table and the supply, shows the game-over
  /// display and hides the match strip.
  void LeaveMatch(bool sideBalls);
  void SetMaxTarget(int target);
  UIManager& Ui();

  MatchState* match_ = nullptr;
};

}  // namespace fc
