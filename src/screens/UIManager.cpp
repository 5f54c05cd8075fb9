/*
 * Turns values into widget text, colour and visibility: the wording is held here and the caller
 * passes the value. OnCreated registers the object with the scene and then wires the inherited
 * widget pointers; the operations use these without a null test, so none may run before it.
 * Numbered operations go through Row, which turns a 1-based row into a widget, or logs and returns
 * null. Many of the match figures go through ShowNumber, which leaves equal text untouched, while
 * plain texts are assigned outright.
 */
#include "screens/UIManager.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

#include "engine/SceneObject.h"
#include "engine/Scene.h"
#include "engine/SceneSingleton.h"

namespace fc {

namespace {

std::string Dec(int v) { return std::to_string(v); }

/// Puts `before`, the number and `after` in the widget's text. The match
/// strip's numbers are shown again at every ball, most of them unchanged:
/// the text is made on the stack and written only when it differs, into the
/// text's own room (no new text is made for it).
void ShowNumber(Widget* w, std::string_view before, int n, std::string_view after = {}) {
  std::array<char, 96> buf;
  // An int takes at most 11 characters ("-2147483648"), so 12 leaves one spare and to_chars below
  // cannot run out of room. "Total: " and "  for  " need 7 + 7 + 12 = 26 of the 96. Longer wording
  // takes the slower path, which makes a new string and writes it without comparing.
  if (before.size() + after.size() + 12 > buf.size()) {
    w->text = std::string(before) + Dec(n) + std::string(after);
    return;
  }
  char* at = std::copy(before.begin(), before.end(), buf.data());
  // to_chars adds no terminating zero; its ptr is one past the last digit, which is where `after`
  // begins.
  at = std::to_chars(at, buf.data() + buf.size(), n).ptr;
  at = std::copy(after.begin(), after.end(), at);
  // The length comes from `at`, since the buffer has no terminator. The view points into this
  // stack buffer, so the widget must copy the characters, as assign does.
  const std::string_view text(buf.data(), static_cast<std::size_t>(at - buf.data()));
  if (w->text != text) w->text.assign(text);
}

void Show(Widget* w, bool on) { w->shown = on; }

// The comparison is exact: "won" or an empty result turns the cell red. The colour is set at every
// write because a cell keeps its old one, even when ClearHighScoreTable empties its text.
void ResultCell(Widget* w, const std::string& result) {
  w->text = result;
  w->colour = result == "Won" ? Colour::Green() : Colour::Red();
}

}  // namespace

UIManager& UIManager::instance(Scene& scene) { return SceneSingleton<UIManager>::Get(scene, "UIManager"); }

// Takes back the registration made in OnCreated.
void UIManager::OnRemoved() { SceneSingleton<UIManager>::Withdraw(scene(), this); }

void UIManager::OnCreated() {
  SceneSingleton<UIManager>::Register(scene(), this);
  WireScreens(scene().ui());
}

// Does nothing for a row outside the family; Row has already logged it.
void UIManager::SetRowText(std::span<Widget* const> family, int n, const char* operation, const std::string& text) {
  if (Widget* w = Row(family, n, operation)) w->text = text;
}

Widget* UIManager::Row(std::span<Widget* const> family, int n, const char* operation) {
  // n >= 1 is tested before the cast, as a negative n would become a huge unsigned value. In a
  // family of 11, row 11 gives index 10, while 0 and 12 fall through to the log line.
  if (n >= 1 && static_cast<std::size_t>(n) <= family.size()) return family[static_cast<std::size_t>(n) - 1];
  scene().Log(std::string("UIManager: ") + operation + " has no row " + Dec(n) + " (rows 1 to " +
              Dec(static_cast<int>(family.size())) + "); nothing shown");
  return nullptr;
}

// ------------------------------------------------------------- match strip

void UIManager::UpdateScoreText(int runs) {
  // One total in two widgets: 145 gives "Total: 145  for  " here and a bare "145" in runText. The
  // wickets are written separately by UpdateWicketText.
  ShowNumber(scoreText, "Total: ", runs, "  for  ");
  ShowNumber(runText, "", runs);
}
void UIManager::UpdateWicketText(int wickets) { ShowNumber(wicketText, "", wickets); }
void UIManager::UpdateWicketRemainText(int wickets) { ShowNumber(wicketRemainText, "Wickets in hand : ", wickets); }
void UIManager::UpdateBallText(int balls) { ShowNumber(ballAmountText, "Balls:  ", balls, "  /  "); }
void UIManager::UpdateTargetBallsText(int balls) { ShowNumber(targetBallsText, "  ", balls); }
void UIManager::UpdateBallsRemainText(int balls) { ShowNumber(ballsRemainText, "", balls, " balls "); }
void UIManager::UpdateRunsRequiredText(int runs) { ShowNumber(runsRequiredText, "Required: ", runs, "  in  "); }
void UIManager::UpdateTargetScoreText(int target) { ShowNumber(targetScoreText, "Target: ", target); }

void UIManager::UpdateStrikeRate(float rate) {
  // Catches both infinity (runs over no balls) and NaN (0 / 0), which to_chars would otherwise
  // print as words.
  if (!std::isfinite(rate)) {
    // Runs divided by no balls yet: there is no rate to show.
    strikeRate->text = "SR: -";
    return;
  }
  // Shown on every ball: to_chars rounds as printf's "%.1f" does, without
  // its locale and format parsing.
  char buf[64] = "SR: ";
  // The number starts at buf + 4, right after "SR: ", so 133.333 gives "SR: 133.3". Even the
  // largest float needs only 39 digits, a sign, the point and one decimal, which fits in the 60
  // characters left.
  const auto end = std::to_chars(buf + 4, buf + sizeof buf, static_cast<double>(rate), std::chars_format::fixed, 1);
  strikeRate->text.assign(buf, end.ptr);
}

void UIManager::UpdateCurrentFormat(const std::string& format) {
  // Told at every score; the format rarely changes.
  static constexpr std::string_view kBanner = " SCORE BOARD";
  const std::string& banner = sbBannerText->text;
  // Compares the banner piece by piece, so no joined string is made just for the test. The length
  // check is needed because prefix and suffix alone would accept extra text between them: "T20"
  // needs exactly 3 + 12 = 15 characters. If any of the three widgets differs, all three are
  // written again.
  if (currentFormat->text == format && currentFormatText->text == format &&
      banner.size() == format.size() + kBanner.size() && banner.starts_with(format) && banner.ends_with(kBanner))
    return;
  currentFormat->text = format;
  currentFormatText->text = format;
  sbBannerText->text = format + std::string(kBanner);
}
void UIManager::UpdatePowerPlay(const std::string& text) { powerPlayText->text = text; }
void UIManager::UpdateCommentary(const std::string& line) { commentaryText->text = line; }
void UIManager::UpdateCharts(const std::string& worm, const std::string& manhattan) {
  wormSeries->text = worm;
  manhattanSeries->text = manhattan;
}
void UIManager::UpdateHighScoreText(int best) { runHSText->text = Dec(best); }
void UIManager::UpdateHighScoreODI(int best) { runHSODI->text = Dec(best); }

// ------------------------------------------------------ batsmen at crease

void UIManager::UpdateLBatNo(int no) { ShowNumber(leftBatNo, "Bat ", no); }
void UIManager::UpdateRBatNo(int no) { ShowNumber(rightBatNo, "Bat ", no); }
void UIManager::UpdateLBRuns(int runs) { ShowNumber(leftBatRuns, "", runs); }
void UIManager::UpdateRBRuns(int runs) { ShowNumber(rightBatRuns, "", runs); }
void UIManager::UpdateLBName(const std::string& name) { leftBatName->text = name; }
void UIManager::UpdateRBName(const std::string& name) { rightBatName->text = name; }
void UIManager::ShowLeftBatPanel(bool on) { Show(leftBatPanel, on); }
void UIManager::ShowRightBatPanel(bool on) { Show(rightBatPanel, on); }
void UIManager::ShowScorePanel(bool on) { Show(scorePanel, on); }
void UIManager::ShowTargetPanel(bool on) { Show(targetPanel, on); }
void UIManager::ShowInningsPanels(bool on) {
  ShowLeftBatPanel(on);
  ShowRightBatPanel(on);
  ShowScorePanel(on);
  ShowTargetPanel(on);
}

// ---------------------------------------------------------------- scorecard

void UIManager::UpdateBatname(int n, const std::string& name) { SetRowText(Batname, n, "UpdateBatname", name); }
void UIManager::UpdateBatrun(int n, int amount) {
  // Uses Row directly instead of SetRowText, so that ShowNumber can skip an unchanged figure.
  if (Widget* w = Row(Batrun, n, "UpdateBatrun")) ShowNumber(w, "", amount);
}
void UIManager::UpdateMaxBatRun(int runs) { ShowNumber(MaxBatRun, "Highest Score : ", runs); }
void UIManager::UpdateExtras(int runs) { ShowNumber(extrasRuns, "", runs); }
void UIManager::UpdateSBMatchScore(const std::string& score) {
  // Builds the text in place, so `score` must not refer to matchScore's own text: assign would
  // overwrite it before append reads it.
  matchScore->text.assign("Score : ").append(score);
  runsWkts->text = score;
}
void UIManager::UpdateSBMatchResult(const std::string& result) { matchResult->text = result; }
void UIManager::UpdateSBTargetToGet(const std::string& target) { targetToGet->text = target; }
void UIManager::UpdateFow(int n, const std::string& text) { SetRowText(sbfow, n, "UpdateFow", text); }
void UIManager::ShowSBPanel(bool on) { Show(sbPanel, on); }

// -------------------------------------------------------- high-score tables

void UIManager::UpdateTTeamHS(int n, const std::string& team) { SetRowText(TTeamHS, n, "UpdateTTeamHS", team); }
void UIManager::UpdateTHS(int n, int runs) { SetRowText(THS, n, "UpdateTHS", Dec(runs)); }
void UIManager::UpdateTWkHS(int n, int wickets) { SetRowText(TWkHS, n, "UpdateTWkHS", Dec(wickets)); }
void UIManager::UpdateTResHS(int n, const std::string& result) {
  // Goes through ResultCell instead of SetRowText because the colour must change with the text.
  if (Widget* w = Row(TResHS, n, "UpdateTResHS")) ResultCell(w, result);
}
void UIManager::UpdateTMarHS(int n, const std::string& margin) { SetRowText(TMarHS, n, "UpdateTMarHS", margin); }
void UIManager::UpdateOTeamHS(int n, const std::string& team) { SetRowText(OTeamHS, n, "UpdateOTeamHS", team); }
void UIManager::UpdateOHS(int n, int runs) { SetRowText(OHS, n, "UpdateOHS", Dec(runs)); }
void UIManager::UpdateOWkHS(int n, int wickets) { SetRowText(OWkHS, n, "UpdateOWkHS", Dec(wickets)); }
void UIManager::UpdateOResHS(int n, const std::string& result) {
  if (Widget* w = Row(OResHS, n, "UpdateOResHS")) ResultCell(w, result);
}
void UIManager::UpdateOMarHS(int n, const std::string& margin) { SetRowText(OMarHS, n, "UpdateOMarHS", margin); }

// --------------------------------------------------- innings result, controls

void UIManager::ShowGameOverDisplay(bool on) { Show(gameOverDisplay, on); }
void UIManager::ShowGameOverPanel(bool on) { Show(gameOverPanel, on); }
// The won and lost panels are independent: showing one does not hide the other, so the caller must
// set both.
void UIManager::ShowGameOverWonPanel(bool on) { Show(gameOverWonPanel, on); }
void UIManager::ShowGameOverLostPanel(bool on) { Show(gameOverLostPanel, on); }
void UIManager::ShowGameLostCommentPanel(bool on) { Show(gameLostCommentPanel, on); }
// Always plural: "You win by 1 wickets" is the game's own wording.
void UIManager::UpdateGameWonWkts(int wickets) { gameWonWkts->text = "You win by " + Dec(wickets) + " wickets"; }
void UIManager::UpdateGameWonComment(const std::string& comment) { gameWonComment->text = comment; }
void UIManager::UpdateGameLostRuns(int runs) { gameLostRuns->text = "You lost by " + Dec(runs) + " runs"; }
void UIManager::UpdateGameLostComment(const std::string& comment) { gameLostComment->text = comment; }
void UIManager::ShowFeedbackPanel(bool on) { Show(feedbackPanel, on); }
void UIManager::ShowPauseButton(bool on) { Show(pauseButton, on); }
void UIManager::ShowResumeButton(bool on) { Show(resumeButton, on); }
void UIManager::ShowSelectTeamBanner(bool on) { Show(selectTeamBannerText, on); }

// ------------------------------------------------------------ target set-up

void UIManager::ShowTargetT20Panel(bool on) { Show(targetT20Panel, on); }
void UIManager::ShowTargetODIPanel(bool on) { Show(targetODIPanel, on); }
void UIManager::ShowRevisedTargetPanel(bool on) { Show(revisedTargetPanel, on); }
// Only the target varies. The 120 balls are 20 overs of six, as the 300 in UpdateTargetODI are 50
// overs.
void UIManager::UpdateTargetT20(int target) { targetT20->text = "Target : " + Dec(target) + " in 120 balls"; }
void UIManager::UpdateTargetODI(int target) { targetODI->text = "Target : " + Dec(target) + " in 300 balls"; }
void UIManager::RevisedTarget(int target) {
  revisedTarget->text = Dec(target);
  // An accepted target removes an earlier refusal. The hint's colour is left alone, since
  // RefuseRevisedTarget sets it each time.
  revisedTargetHint->text.clear();
  revisedTargetHint->shown = false;
}

void UIManager::RefuseRevisedTarget(int lowest, int highest) {
  // The limits are the caller's, and the target is not checked here: 1 and 500 give "A target is a
  // whole number from 1 to 500". revisedTarget is not written, which keeps the player's entry.
  revisedTargetHint->text = "A target is a whole number from " + Dec(lowest) + " to " + Dec(highest);
  revisedTargetHint->colour = Colour::Red();
  revisedTargetHint->shown = true;
}

// ----------------------------------------------------------- career figures

void UIManager::UpdateCareerRuns(int runs) { ShowNumber(careerRuns, "", runs); }
void UIManager::UpdateAchRuns(int runs) { ShowNumber(achRuns, "", runs); }
void UIManager::UpdateAchGames(int games) { achGames->text = Dec(games); }
void UIManager::UpdateAchWins(int wins) { achWins->text = Dec(wins); }
// A bare number: 62 is shown as "62", with no percent sign added.
void UIManager::UpdateAchWinPct(int pct) { achWinPct->text = Dec(pct); }
void UIManager::UpdateFiftyScore(int fifties) { fiftyScore->text = Dec(fifties); }
void UIManager::UpdateHundredScore(int hundreds) { hundredScore->text = Dec(hundreds); }
void UIManager::UpdateHighBatScore(int runs) { highBatScore->text = Dec(runs); }
void UIManager::ShowAchPanel(bool on) { Show(achPanel, on); }

// -------------------------------------------------------------- team screens

void UIManager::EditBat(int n, const std::string& name) { SetRowText(inputBat, n, "EditBat", name); }
// Sets the input and the label together. `editTeam` here is the inherited widget, not the string
// that DDEditTeamHandler::editTeam returns.
void UIManager::EditTeam(const std::string& name) {
  inputEditTeam->text = name;
  editTeam->text = name;
}
void UIManager::UpdateTeamNo(const std::string& slot) { teamNo->text = slot; }
void UIManager::UpdateSelectTeam(const std::string& caption) { selectTeam->text = caption; }
void UIManager::UpdateEditTeamDropDown(const std::string& caption) { editTeamDropDown->text = caption; }
void UIManager::UpdateWorldTeamDropDown(const std::string& caption) { worldTeamDropDown->text = caption; }
void UIManager::UpdateTeamIndexDropDown(const std::string& caption) { teamIndexDropDown->text = caption; }
void UIManager::UpdateMyTeam(const std::string& name) { myTeam->text = name; }
// Writes the button alone, so it can differ from theTeamName until UpdateTeamName next sets both.
void UIManager::UpdateTeamNameButton(const std::string& name) { teamName->text = name; }
void UIManager::UpdateTeamName(const std::string& name) {
  teamName->text = name;
  theTeamName->text = name;
}
void UIManager::ShowCreateEditTeamButton(bool on) { Show(createTeamButton, on); }
void UIManager::ShowLoadTeamButton(bool on) { Show(loadTeamButton, on); }
void UIManager::ShowResetTeamButton(bool on) { Show(resetTeamButton, on); }

// ---------------------------------------------------------------------- help

void UIManager::UpdateHelpDropDown(const std::string& caption) { helpDropDown->text = caption; }
void UIManager::ShowHelpPanel(int n, bool on) {
  // Touches panel n alone: going from panel 2 to 3 takes ShowHelpPanel(2, false) as well as
  // ShowHelpPanel(3, true).
  if (Widget* w = Row(helpPanel, n, "ShowHelpPanel")) Show(w, on);
}

}  // namespace fc
