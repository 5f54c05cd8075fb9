#include "assembly/ScreenLayout.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/Ui.h"

namespace fc {

namespace {

using Style = std::initializer_list<std::pair<const char*, const char*>>;
using K = WidgetKind;

/// A small builder so each screen reads as a list of rows.
class Layout {
 public:
  explicit Layout(UiModel& ui) : ui_(ui) {}

  Widget& Add(const std::string& id, K kind, const std::string& parent, const std::string& text = "",
              Style style = {}) {
    Widget& w = ui_.Add(id, kind, parent);
    w.text = text;
    for (auto& [k, v] : style) w.style[k] = v;
    return w;
  }
  Widget& Panel(const std::string& id, const std::string& parent, Style style = {}) {
    return Add(id, K::Panel, parent, "", style);
  }
  Widget& Row(const std::string& id, const std::string& parent, Style style = {}) {
    Widget& w = Panel(id, parent, style);
    w.style.emplace("layout", "row");  // a grid or flow given by the caller stays
    return w;
  }
  Widget& Button(const std::string& id, const std::string& parent, const std::string& caption, Style style = {}) {
    return Add(id, K::Button, parent, caption, style);
  }
  Widget& Text(const std::string& id, const std::string& parent, const std::string& text = "", Style style = {}) {
    return Add(id, K::Label, parent, text, style);
  }
  Widget& Rich(const std::string& id, const std::string& parent, const std::string& text = "", Style style = {}) {
    return Add(id, K::RichLabel, parent, text, style);
  }
  /// A static caption nobody writes to.
  void Caption(const std::string& parent, const std::string& text, Style style = {}) {
    Text(parent + "_caption" + std::to_string(++captions_), parent, text, style);
  }
  /// A yes/no question panel: modal, hidden until asked.
  void Question(const std::string& id, const std::string& question,
                std::initializer_list<std::pair<std::string, std::string>> answers) {
    Widget& p = Panel(id, "", {{"anchor", "center"}, {"width", "0.86"}, {"modal", "1"}});
    p.shown = false;
    Text(id + "_text", id, question, {{"font", "large"}, {"align", "center"}});
    Row(id + "_answers", id, {{"align", "center"}});
    for (auto& [bid, caption] : answers) {
      Widget& b = Button(bid, id + "_answers", caption, {{"role", caption == "No" || caption == "Cancel" ? "ghost" : "primary"}});
      if (caption == "No" || caption == "Cancel") b.style["back"] = "1";  // Escape and the pad's B answer it
    }
  }

 private:
  UiModel& ui_;
  int captions_ = 0;
};

void BuildMenu(Layout& l) {
  const std::string m = screen::Menu;
  l.Panel(m, "", {{"anchor", "fill"}});
  l.Text("menuTitle", m, "Flipper Cricket", {{"font", "huge"}, {"role", "title"}, {"align", "center"}});
  l.Rich("selectTeamBannerText", m, "Pick your team and a format, then play", {{"align", "center"}});
  // Shown by the program while the saves are off, with the reason.
  Widget& notice = l.Rich("savesNotice", m, "", {{"font", "small"}, {"align", "center"}});
  notice.colour = Colour::Red();
  notice.shown = false;
  l.Rich("selectTeam", m, "Select Team", {{"font", "small"}});
  l.Add("teamSelectList", K::RichDropDown, m);
  l.Row("teamNameRow", m);
  l.Rich("teamName", "teamNameRow", "My Team", {{"font", "large"}});
  l.Add("theTeamName", K::InputField, "teamNameRow").caption = "Playing as";
  l.Rich("myTeam", m, "", {{"font", "small"}});
  l.Add("formatSelectList", K::RichDropDown, m);
  l.Rich("currentFormat", m, "", {{"font", "small"}});

  l.Panel("targetT20Panel", m).shown = false;
  l.Rich("targetT20", "targetT20Panel", "", {{"font", "large"}, {"align", "center"}});
  l.Button("playT20Button", "targetT20Panel", "Play T20", {{"role", "primary"}, {"font", "large"}});
  l.Panel("targetODIPanel", m).shown = false;
  l.Rich("targetODI", "targetODIPanel", "", {{"font", "large"}, {"align", "center"}});
  l.Button("playODIButton", "targetODIPanel", "Play ODI", {{"role", "primary"}, {"font", "large"}});
  l.Panel("revisedTargetPanel", m).shown = false;
  l.Row("revisedTargetRow", "revisedTargetPanel");
  l.Add("revisedTarget", K::InputField, "revisedTargetRow").caption = "Your own target";
  l.Button("revisedTargetButton", "revisedTargetRow", "Set");
  l.Button("resetTargetButton", "revisedTargetRow", "New target");
  l.Rich("revisedTargetHint", "revisedTargetPanel", "", {{"font", "small"}}).shown = false;

  l.Add("createTeamButton", K::Button, m, "Edit Teams").shown = false;
  l.Row("menuButtons", m, {{"layout", "grid:2"}});
  l.Button("recordsButton", "menuButtons", "Records");
  l.Button("careerButton", "menuButtons", "Career");
  l.Button("scorecardButton", "menuButtons", "Score Card");
  l.Button("teamIndexButton", "menuButtons", "Team Index");
  l.Button("helpButton", "menuButtons", "Help");
  l.Button("settingsButton", "menuButtons", "Settings");
  l.Button("quitButton", "menuButtons", "Quit", {{"role", "danger"}});
  // Links out of the game: rate it, the maker's other game, the maker's site.
  l.Row("linkButtons", m, {{"layout", "grid:3"}});
  l.Button("rateButton", "linkButtons", "Rate us", {{"font", "small"}});
  l.Button("otherGameButton", "linkButtons", "Play Quorbit", {{"font", "small"}});
  l.Button("websiteButton", "linkButtons", "Our website", {{"font", "small"}});
}

void BuildMatch(Layout& l) {
  // The strip over the top of the table: the score and the chase, read at a
  // glance. Labels whose texts join ("Total: 145  for  " then "3") flow on
  // one line.
  // In a tall window the strip is over the table and the batsmen and
  // controls under it; in a wide one they are columns beside it. Neither
  // covers the table: it is drawn in the room they leave.
  const std::string m = screen::Match;
  l.Panel(m, "", {{"anchor", "top"}, {"wide-anchor", "left"}, {"bg", "none"}, {"table", "around"}, {"play", "1"}})
      .shown = false;
  l.Panel("scorePanel", m, {{"bg", "strip"}});
  l.Row("scoreRow", "scorePanel");
  l.Row("totalFlow", "scoreRow", {{"layout", "flow"}});
  l.Text("scoreText", "totalFlow", "", {{"font", "large"}});
  l.Text("wicketText", "totalFlow", "", {{"font", "large"}});
  l.Row("ballsFlow", "scoreRow", {{"layout", "flow"}});
  l.Text("ballAmountText", "ballsFlow");
  l.Text("targetBallsText", "ballsFlow");
  l.Row("rateRow", "scorePanel");
  l.Text("strikeRate", "rateRow");
  l.Text("powerPlayText", "rateRow", "", {{"role", "accent"}});
  l.Text("currentFormatText", "rateRow", "", {{"font", "small"}});
  l.Rich("runText", "scorePanel", "", {{"hidden-duplicate", "1"}}).shown = false;
  l.Text("ballText", "scorePanel").shown = false;
  l.Text("strikeRateText", "scorePanel").shown = false;
  l.Panel("targetPanel", m, {{"bg", "strip"}});
  l.Row("requiredFlow", "targetPanel", {{"layout", "flow"}});
  l.Text("runsRequiredText", "requiredFlow", "", {{"font", "large"}});
  l.Text("ballsRemainText", "requiredFlow", "", {{"font", "large"}});
  l.Row("targetRow", "targetPanel");
  l.Text("targetScoreText", "targetRow");
  l.Text("wicketRemainText", "targetRow");
  l.Add("targetBar", K::Slider, "targetPanel").interactive = false;
  l.Text("commentaryText", "targetPanel", "", {{"font", "small"}, {"role", "accent"}});
  // Shown over the table while the game stands still for the player
  // (Escape, Pause, the reward); the keys stay with the match controls.
  l.Panel("pausedPanel", "", {{"anchor", "center"}, {"width", "0.7"}, {"bg", "strip"}, {"keys", "0"}}).shown = false;
  l.Text("pausedText", "pausedPanel", "Paused", {{"font", "huge"}, {"role", "title"}, {"align", "center"}});
  l.Text("pausedHint", "pausedPanel", "Resume (or Escape) to play on", {{"font", "small"}, {"align", "center"}});

  // The batsmen and the controls sit below the bats, out of the ball's way.
  const std::string b = screen::MatchBottom;
  l.Panel(b, "", {{"anchor", "bottom"}, {"wide-anchor", "right"}, {"bg", "none"}, {"table", "around"}, {"play", "1"},
                  {"keys", "1"}})
      .shown = false;
  l.Row("crease", b);
  for (const char* side : {"left", "right"}) {
    const std::string s = side;
    l.Panel(s + "BatPanel", "crease", {{"bg", "strip"}, {"layout", "flow"}});
    l.Rich(s + "BatNo", s + "BatPanel", "", {{"font", "small"}});
    l.Rich(s + "BatName", s + "BatPanel");
    l.Rich(s + "BatRuns", s + "BatPanel", "", {{"font", "large"}});
  }
  l.Row("matchControls", b);
  l.Button("pauseButton", "matchControls", "Pause").shown = false;
  l.Button("resumeButton", "matchControls", "Resume", {{"role", "primary"}}).shown = false;
  l.Button("leaveMatchButton", "matchControls", "Leave match", {{"role", "danger"}}).shown = false;
  l.Button("cameraButton", "matchControls", "Camera");
  l.Button("rewardAdButton", "matchControls", "+6 reward");
  l.Row("batButtons", b, {{"anchor", "bottom"}});
  l.Button("leftBatButton", "batButtons", "Left bat", {{"hold", "1"}, {"font", "large"}});
  l.Button("rightBatButton", "batButtons", "Right bat", {{"hold", "1"}, {"font", "large"}});
}

void BuildGameOver(Layout& l) {
  const std::string g = screen::GameOver;
  l.Panel(g, "", {{"anchor", "center"}, {"width", "0.9"}, {"modal", "1"}}).shown = false;
  l.Panel("gameOverWonPanel", g).shown = false;
  l.Text("wonTitle", "gameOverWonPanel", "You won!", {{"font", "huge"}, {"role", "title"}, {"align", "center"}});
  l.Rich("gameWonWkts", "gameOverWonPanel", "", {{"font", "large"}, {"align", "center"}});
  l.Rich("gameWonComment", "gameOverWonPanel", "", {{"align", "center"}});
  l.Panel("gameOverLostPanel", g).shown = false;
  l.Text("lostTitle", "gameOverLostPanel", "Innings over", {{"font", "huge"}, {"role", "title"}, {"align", "center"}});
  l.Rich("gameLostRuns", "gameOverLostPanel", "", {{"font", "large"}, {"align", "center"}});
  l.Panel("gameLostCommentPanel", "gameOverLostPanel");
  l.Rich("gameLostComment", "gameLostCommentPanel", "", {{"align", "center"}});
  l.Rich("finalScore", g, "", {{"font", "large"}, {"align", "center"}});
  l.Row("careerRunsRow", g);
  l.Caption("careerRunsRow", "Career runs");
  l.Rich("careerRuns", "careerRunsRow", "0");
  l.Panel("feedbackPanel", g).shown = false;
  l.Text("feedbackText", "feedbackPanel", "Enjoying the game? Tell us what you think.", {{"font", "small"}});
  l.Row("feedbackButtons", "feedbackPanel", {{"layout", "grid:2"}});
  l.Button("feedbackButton", "feedbackButtons", "Send feedback");
  l.Button("shareButton", "feedbackButtons", "Share my score");
  l.Row("gameOverButtons", g, {{"layout", "grid:2"}});
  l.Button("newGameButton", "gameOverButtons", "New Game", {{"role", "primary"}});
  l.Button("restartButton", "gameOverButtons", "Menu");
  l.Button("gameOverScorecardButton", "gameOverButtons", "Score Card");
}

void BuildScorecard(Layout& l) {
  const std::string s = screen::Scorecard;
  l.Panel(s, "", {{"anchor", "center"}, {"width", "0.94"}, {"modal", "1"}}).shown = false;
  l.Rich("sbBannerText", s, "SCORE BOARD", {{"font", "large"}, {"role", "title"}, {"align", "center"}});
  l.Rich("matchResult", s, "Result", {{"align", "center"}});
  l.Row("sbScoreRow", s);
  l.Rich("matchScore", "sbScoreRow", "Score : 0-0");
  l.Rich("runsWkts", "sbScoreRow", "0-0", {{"hidden-duplicate", "1"}}).shown = false;
  l.Rich("targetToGet", "sbScoreRow");
  l.Panel("sbCard", s, {{"layout", "grid:2"}});
  for (int n = 1; n <= 11; ++n) {
    l.Rich("Bat" + std::to_string(n) + "name", "sbCard");
    l.Rich("Batrun" + std::to_string(n), "sbCard", "0", {{"align", "right"}});
  }
  l.Rich("MaxBatRun", s, "Highest Score : 0");
  l.Caption(s, "Fall of wickets", {{"font", "small"}});
  l.Panel("sbFow", s, {{"layout", "grid:5"}});
  for (int n = 1; n <= 10; ++n) l.Rich("sbfow" + std::to_string(n), "sbFow", "/" + std::to_string(n));
  l.Button("sbCloseButton", s, "Close", {{"role", "ghost"}, {"back", "1"}});
}

void BuildRecords(Layout& l) {
  const std::string r = screen::Records;
  l.Panel(r, "", {{"anchor", "fill"}}).shown = false;
  l.Text("recordsTitle", r, "Records", {{"font", "huge"}, {"role", "title"}, {"align", "center"}});
  l.Row("bestRow", r);
  l.Caption("bestRow", "Best T20 total");
  l.Rich("runHSText", "bestRow", "0", {{"font", "large"}});
  l.Caption("bestRow", "Best ODI total");
  l.Rich("runHSODI", "bestRow", "0", {{"font", "large"}});
  for (const char* f : {"T", "O"}) {
    std::string table = std::string(f) + "HighScores";
    l.Text(table + "Title", r, f[0] == 'T' ? "T20 - best seven innings" : "ODI - best seven innings", {{"font", "large"}});
    l.Panel(table, r, {{"layout", "grid:5"}});
    for (const char* head : {"Team", "Runs", "Wkts", "Result", "Margin"}) l.Caption(table, head, {{"font", "small"}});
    for (int n = 1; n <= 7; ++n)
      for (const char* col : {"TeamHS", "HS", "WkHS", "ResHS", "MarHS"})
        l.Rich(std::string(f) + col + std::to_string(n), table);
  }
  l.Row("recordsButtons", r);
  l.Button("resetHighScoreButton", "recordsButtons", "Clear best totals", {{"role", "danger"}});
  l.Button("resetT20HSButton", "recordsButtons", "Clear a table", {{"role", "danger"}});
  l.Button("recordsBackButton", r, "Back", {{"role", "ghost"}, {"back", "1"}});
  l.Question("resetHighScorePanel", "Delete a best total?",
             {{"resetHSYesT20", "T20 best"}, {"resetHSYesODI", "ODI best"}, {"resetHSNo", "No"}});
  l.Question("resetT20HSPanel", "Delete a high-score table?",
             {{"resetTablesYesT20", "T20 table"}, {"resetTablesYesODI", "ODI table"}, {"resetTablesNo", "No"}});
}

void BuildCareer(Layout& l) {
  const std::string c = screen::Career;
  l.Panel(c, "", {{"anchor", "fill"}}).shown = false;
  l.Text("careerTitle", c, "Career", {{"font", "huge"}, {"role", "title"}, {"align", "center"}});
  l.Panel("careerGrid", c, {{"layout", "grid:2"}});
  const std::pair<const char*, const char*> rows[] = {
      {"Runs", "achRuns"},       {"Games", "achGames"},         {"Wins", "achWins"},
      {"Win %", "achWinPct"},    {"Fifties", "fiftyScore"},     {"Hundreds", "hundredScore"},
      {"Highest score", "highBatScore"}};
  for (auto& [caption, id] : rows) {
    l.Caption("careerGrid", caption);
    l.Rich(id, "careerGrid", "0", {{"font", "large"}});
  }
  l.Button("resetAchButton", c, "Reset career", {{"role", "danger"}});
  l.Button("careerBackButton", c, "Back", {{"role", "ghost"}, {"back", "1"}});
  l.Question("resetAchPanel", "Reset every career figure to 0?", {{"resetAchYes", "Yes"}, {"resetAchNo", "No"}});
}

void BuildTeams(Layout& l) {
  const std::string t = screen::Teams;
  l.Panel(t, "", {{"anchor", "fill"}}).shown = false;
  l.Text("teamsTitle", t, "Teams", {{"font", "huge"}, {"role", "title"}, {"align", "center"}});
  l.Add("teamEditList", K::RichDropDown, t).caption = "Team";
  l.Row("teamsLists", t, {{"layout", "grid:2"}});
  l.Add("teamSlotList", K::DropDown, "teamsLists").caption = "Slot";
  // Shows team 1 or 2 with the roster keys of its own; it starts on no
  // entry, so opening the editor leaves the card's names alone.
  Widget& pair = l.Add("teamPairList", K::DropDown, "teamsLists");
  pair.caption = "Team 1 / 2";
  pair.SetValueWithoutNotify(-1);
  // What the editor lists' handlers write back; the lists show it already.
  l.Row("teamsInfo", t).shown = false;
  l.Rich("editTeamDropDown", "teamsInfo", "Select Team", {{"font", "small"}});
  l.Text("teamNo", "teamsInfo", "", {{"font", "small"}});
  l.Text("editTeam", "teamsInfo", "", {{"font", "small"}});
  // The downloaded teams: a chosen one fills the fields below; Save keeps it.
  l.Panel("worldTeams", t);
  l.Row("worldTeamRow", "worldTeams");
  Widget& world = l.Add("worldTeamList", K::DropDown, "worldTeamRow");
  world.caption = "Downloaded teams";
  world.options = {"Select Team"};  // until the team feed has arrived
  l.Rich("worldTeamDropDown", "worldTeamRow", "Select Team", {{"font", "small"}});
  l.Row("worldTeamButtons", "worldTeams");
  l.Button("loadTeamButton", "worldTeamButtons", "Load team").shown = false;
  l.Button("resetTeamButton", "worldTeamButtons", "Reset team").shown = false;
  l.Add("inputEditTeam", K::InputField, t).caption = "Team name";
  l.Panel("batInputs", t, {{"layout", "grid:2"}});
  for (int n = 1; n <= 11; ++n) {
    Widget& bat = l.Add("inputBat" + std::to_string(n), K::InputField, "batInputs");
    bat.caption = std::to_string(n);
    bat.style["caption"] = "inline";  // beside the field: both columns line up
  }
  l.Row("teamsButtons", t, {{"layout", "grid:3"}});
  l.Button("saveTeamButton", "teamsButtons", "Save", {{"role", "primary"}});
  l.Button("blankTeamButton", "teamsButtons", "Blank team");
  l.Button("blankSlotButton", "teamsButtons", "Blank slot");
  l.Button("presetTeamsButton", "teamsButtons", "Presets");
  l.Button("resetTeamsButton", "teamsButtons", "Delete all", {{"role", "danger"}});
  l.Button("teamsBackButton", "teamsButtons", "Back", {{"role", "ghost"}, {"back", "1"}});
  l.Question("presetTeamPanel", "Fill every slot?",
             {{"presetYes", "Preset teams"}, {"presetDefault", "Default names"}, {"presetNo", "Cancel"}});
  l.Question("resetTeamPanel", "Delete every team slot?", {{"resetTeamsYes", "Yes"}, {"resetTeamsNo", "No"}});
}

void BuildTeamIndex(Layout& l) {
  const std::string x = screen::TeamIndex;
  l.Panel(x, "", {{"anchor", "fill"}}).shown = false;
  l.Text("teamIndexTitle", x, "Team Index", {{"font", "huge"}, {"role", "title"}, {"align", "center"}});
  l.Rich("teamIndexDropDown", x, "Select Match", {{"font", "small"}, {"align", "center"}});
  Widget& list = l.Add("teamIndexList", K::DropDown, x);
  list.caption = "Match";
  list.options = {"Select Match"};  // until the index has arrived
  l.Add("teamIndex", K::RawImage, x);
  l.Rich("schedule", x, "", {{"align", "center"}});
  l.Button("teamIndexBackButton", x, "Back", {{"role", "ghost"}, {"back", "1"}});
}

void BuildHelp(Layout& l, const std::vector<std::string>& pages) {
  const std::string h = screen::Help;
  l.Panel(h, "", {{"anchor", "fill"}}).shown = false;
  l.Rich("helpDropDown", h, "Game Objective", {{"font", "small"}});
  l.Add("helpList", K::RichDropDown, h);
  for (int n = 1; n <= 16; ++n) {
    std::string id = "helpPanel" + std::to_string(n);
    l.Panel(id, h, {{"scroll", "1"}}).shown = n == 1;
    l.Text(id + "Text", id, n <= static_cast<int>(pages.size()) ? pages[n - 1] : "", {{"wrap", "1"}});
  }
  l.Button("helpBackButton", h, "Back", {{"role", "ghost"}, {"back", "1"}});
}

void BuildSettings(Layout& l) {
  const std::string s = screen::Settings;
  l.Panel(s, "", {{"anchor", "center"}, {"width", "0.86"}}).shown = false;
  l.Text("settingsTitle", s, "Settings", {{"font", "huge"}, {"role", "title"}, {"align", "center"}});
  l.Add("qualityList", K::DropDown, s).caption = "Graphics quality";
  Widget& music = l.Add("musicSlider", K::Slider, s);
  music.caption = "Music";
  music.sliderMin = 0.0f;
  music.sliderMax = 1.0f;
  music.sliderValue = 0.5f;
  music.style["value"] = "percent";
  l.Rich("musicState", s, "", {{"font", "small"}});
  l.Row("musicButtons", s);
  l.Button("musicOnButton", "musicButtons", "Music on");
  l.Button("musicOffButton", "musicButtons", "Music off");
  l.Button("settingsBackButton", s, "Back", {{"role", "ghost"}, {"back", "1"}});
}

}  // namespace

const std::vector<std::string>& SubScreens() {
  static const std::vector<std::string> all = {screen::Scorecard, screen::Records, screen::Career,
                                               screen::Teams,     screen::TeamIndex, screen::Help,
                                               screen::Settings};
  return all;
}

void BuildScreens(UiModel& ui, const std::vector<std::string>& helpPages) {
  Layout l(ui);
  BuildMenu(l);
  BuildMatch(l);
  BuildGameOver(l);
  BuildScorecard(l);
  BuildRecords(l);
  BuildCareer(l);
  BuildTeams(l);
  BuildTeamIndex(l);
  BuildHelp(l, helpPages);
  BuildSettings(l);
  l.Question(screen::Quit, "Quit Flipper Cricket?", {{"quitYes", "Yes"}, {"quitNo", "No"}});
  l.Question("resumePanel", "Resume your innings?", {{"resumeYes", "Resume"}, {"resumeNo", "No"}});
}

}  // namespace fc
