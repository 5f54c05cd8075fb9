#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/InningsBook.h"
#include "engine/Ui.h"
#include "screens/ScreenWidgets.h"

namespace fc {

class Scene;

/// The one display facade of the scene. Every figure, text and panel the
/// player sees goes through one operation here; the operation knows the
/// widget and the wording, the caller passes only the value. The facade
/// keeps no game state: it writes widgets and never reads them back.
///
/// Its fields are the screens' widgets, declared once in ScreenWidgets (the
/// id of each widget is its field name; numbered families such as `Batrun`
/// hold rows 1..N at indices 0..N-1). They are borrowed from the scene's
/// UiModel, wired by id in `OnCreated()`; a missing widget is a fault of the
/// scene set-up and aborts with the id. `WidgetTable()` lists them all.
///
/// Numbered operations take the row number first (1-based). A row outside
/// the family writes a log line and changes nothing.
class UIManager : public Behaviour, public ScreenWidgets {
 public:
  /// `instance`: the scene's facade. A scene without one stops the program
  /// with "UIManager is missing from the scene".
  static UIManager& instance(Scene& scene);

  void OnCreated() override;
  void OnRemoved() override;

  // ------------------------------------------------------------- match strip
  void UpdateScoreText(int runs);
  void UpdateWicketText(int wickets);
  void UpdateWicketRemainText(int wickets);
  void UpdateBallText(int balls);
  void UpdateTargetBallsText(int balls);
  void UpdateBallsRemainText(int balls);
  void UpdateRunsRequiredText(int runs);
  void UpdateTargetScoreText(int target);
  /// "SR: " and the rate with one decimal, rounded to nearest; "SR: -" when
  /// the rate is not a finite number (no ball bowled yet).
  void UpdateStrikeRate(float rate);
  void UpdateCurrentFormat(const std::string& format);
  void UpdatePowerPlay(const std::string& text);
  void UpdateCommentary(const std::string& line);
  /// The innings's charts as text: the worm and the Manhattan series.
  void UpdateCharts(const std::string& worm, const std::string& manhattan);

  // ------------------------------------------------------------ past innings
  /// The list of the innings kept, newest first: "date  team  format
  /// score  result" a row; the "none yet" line when there are none.
  void UpdatePastInnings(const std::vector<InningsRecord>& innings);
  /// The story of one innings: its line, its charts and its balls.
  void UpdateInningsStory(const InningsRecord& innings);
  /// The strip of a replay: what it replays ("Replay: Copper Foxes, T20,
  /// chasing 125") and its pace (1 or 4).
  void ShowReplay(const std::string& team, const std::string& format, int target);
  void UpdateReplaySpeed(int speed);
  void UpdateHighScoreText(int best);
  void UpdateHighScoreODI(int best);

  // ------------------------------------------------------ batsmen at crease
  void UpdateLBatNo(int no);
  void UpdateRBatNo(int no);
  void UpdateLBRuns(int runs);
  void UpdateRBRuns(int runs);
  void UpdateLBName(const std::string& name);
  void UpdateRBName(const std::string& name);
  void ShowLeftBatPanel(bool on);
  void ShowRightBatPanel(bool on);
  void ShowScorePanel(bool on);
  void ShowTargetPanel(bool on);
  /// The four panels of an innings at the crease: both batsmen, the score
  /// and the target, shown or hidden together in this order.
  void ShowInningsPanels(bool on);

  // ---------------------------------------------------------------- scorecard
  void UpdateBatname(int n, const std::string& name);  ///< n = 1..11
  void UpdateBatrun(int n, int amount);                ///< n = 1..11
  void UpdateMaxBatRun(int runs);
  /// The scorecard's extras: the runs of the total no batsman made.
  void UpdateExtras(int runs);
  void UpdateSBMatchScore(const std::string& score);
  void UpdateSBMatchResult(const std::string& result);
  void UpdateSBTargetToGet(const std::string& target);
  void UpdateFow(int n, const std::string& text);  ///< n = 1..10
  void ShowSBPanel(bool on);

  // ------------------------------------------------- high-score tables, n = 1..7
  void UpdateTTeamHS(int n, const std::string& team);
  void UpdateTHS(int n, int runs);
  void UpdateTWkHS(int n, int wickets);
  /// Green when the text is exactly "Won", red otherwise.
  void UpdateTResHS(int n, const std::string& result);
  void UpdateTMarHS(int n, const std::string& margin);
  void UpdateOTeamHS(int n, const std::string& team);
  void UpdateOHS(int n, int runs);
  void UpdateOWkHS(int n, int wickets);
  void UpdateOResHS(int n, const std::string& result);
  void UpdateOMarHS(int n, const std::string& margin);

  // ------------------------------------------------- innings result, controls
  void ShowGameOverDisplay(bool on);
  void ShowGameOverPanel(bool on);
  void ShowGameOverWonPanel(bool on);
  void ShowGameOverLostPanel(bool on);
  void ShowGameLostCommentPanel(bool on);
  void UpdateGameWonWkts(int wickets);
  void UpdateGameWonComment(const std::string& comment);
  void UpdateGameLostRuns(int runs);
  void UpdateGameLostComment(const std::string& comment);
  void ShowFeedbackPanel(bool on);
  void ShowPauseButton(bool on);
  void ShowResumeButton(bool on);
  void ShowSelectTeamBanner(bool on);

  // ----------------------------------------------------------- target set-up
  void ShowTargetT20Panel(bool on);
  void ShowTargetODIPanel(bool on);
  void ShowRevisedTargetPanel(bool on);
  void UpdateTargetT20(int target);
  void UpdateTargetODI(int target);
  /// The target in force as the own-target field's content; any refusal
  /// shown beside the field goes.
  void RevisedTarget(int target);
  /// Says in red beside the own-target field that a target is a whole
  /// number from `lowest` to `highest` (the field keeps what was typed).
  void RefuseRevisedTarget(int lowest, int highest);

  // --------------------------------------------------------- career figures
  void UpdateCareerRuns(int runs);
  void UpdateAchRuns(int runs);
  void UpdateAchGames(int games);
  void UpdateAchWins(int wins);
  void UpdateAchWinPct(int pct);
  void UpdateFiftyScore(int fifties);
  void UpdateHundredScore(int hundreds);
  void UpdateHighBatScore(int runs);
  void ShowAchPanel(bool on);

  // ------------------------------------------------------------ team screens
  void EditBat(int n, const std::string& name);  ///< n = 1..11
  void EditTeam(const std::string& name);
  void UpdateTeamNo(const std::string& slot);
  void UpdateSelectTeam(const std::string& caption);
  void UpdateEditTeamDropDown(const std::string& caption);
  void UpdateWorldTeamDropDown(const std::string& caption);
  void UpdateTeamIndexDropDown(const std::string& caption);
  void UpdateMyTeam(const std::string& name);
  void UpdateTeamNameButton(const std::string& name);
  void UpdateTeamName(const std::string& name);
  void ShowCreateEditTeamButton(bool on);
  void ShowLoadTeamButton(bool on);
  void ShowResetTeamButton(bool on);

  // -------------------------------------------------------------------- help
  void UpdateHelpDropDown(const std::string& caption);
  void ShowHelpPanel(int n, bool on);  ///< n = 1..16

  // ------------------------------------------- record and team reset questions
  // The facade opens the questions and shows their outcome; the answers
  // live with what they delete: Records.onUserClickYesNo and
  // Records.onUserClickYesNoT20HS with the match, GameManager's career
  // answer, and TeamEditorScreen's preset and reset answers with the teams.

  /// Stops the game and asks which high-score table to delete.
  void ResetT20HighScores();
  /// Stops the game and asks which best total to delete.
  void ResetHighScore();
  /// Stops the game and asks whether to reset the career figures.
  void ResetAchievements();
  /// Stops the game and opens the preset question.
  void PresetAllTeams();
  /// Stops the game and opens the team reset question.
  void ResetTeams();
  /// An answered question: hides it and resumes the game.
  void CloseQuestion(Widget* question);
  /// Empties every cell of the T20 table (the ODI table when `odi`).
  void ClearHighScoreTable(bool odi);

 private:
  /// The widget of row n of a family, or null (with a log line) when n is
  /// outside 1..N.
  Widget* Row(std::span<Widget* const> family, int n, const char* operation);
  void SetRowText(std::span<Widget* const> family, int n, const char* operation, const std::string& text);
  /// A question panel: opening it stops the game.
  void OpenQuestion(Widget* question);
};

}  // namespace fc
