/*
 * Builds the game's widget tree in one pass, with a builder for each screen called in turn by
 * BuildScreens. The builders fill the slots of one shared ScreenWidgets through LayoutBuilder, and
 * a filled slot then serves as the parent of widgets added after it, so a container has to be
 * added before its contents. Rows and grids take their cells in the order of the calls, which
 * makes call order the reading order. What is set here is the starting state: the menu is the one
 * screen left shown, and the others begin hidden.
 */
#include "assembly/ScreenLayout.h"

#include <string>

#include "assembly/LayoutBuilder.h"
#include "engine/Ui.h"
#include "screens/ScreenWidgets.h"

namespace fc {

namespace {

using layout::kTop;
using layout::LayoutBuilder;
using layout::Parent;

// The menu lives in the slot gameOverDisplay; the dialog at the end of an innings is
// gameOverPanel, filled by BuildGameOver. The style fields are designated initialisers, which C++
// requires in the order the style struct declares them, as in font, role, align.
void BuildMenu(LayoutBuilder& l, ScreenWidgets& s) {
  auto& m = s.gameOverDisplay;
  l.Add(m, kTop, "", {.anchor = Anchor::Fill});
  l.Add(s.menuTitle, m, "Flipper Cricket", {.font = Font::Huge, .role = Role::Title, .align = Align::Center});
  l.Add(s.selectTeamBannerText, m, "Pick your team and a format, then play", {.align = Align::Center});
  // Shown by the program while the saves are off, with the reason.
  Widget& notice = l.Add(s.savesNotice, m, "", {.font = Font::Small, .align = Align::Center});
  notice.colour = Colour::Red();
  notice.shown = false;
  l.Add(s.selectTeam, m, "Select Team", {.font = Font::Small});
  l.Add(s.teamSelectList, m);
  l.Row(s.teamNameRow, m);
  l.Add(s.teamName, s.teamNameRow, "My Team", {.font = Font::Large});
  l.Add(s.theTeamName, s.teamNameRow).caption = "Playing as";
  l.Add(s.myTeam, m, "", {.font = Font::Small});
  l.Add(s.formatSelectList, m);
  l.Add(s.currentFormat, m, "", {.font = Font::Small});

  // The flag lands on the widget that Add returns, here the panel, so the target and its Play
  // button stay switched on and come and go with their panel. The ODI panel works the same way.
  // With both hidden at first, the menu has no play button until one of them is shown.
  l.Add(s.targetT20Panel, m).shown = false;
  l.Add(s.targetT20, s.targetT20Panel, "", {.font = Font::Large, .align = Align::Center});
  l.Add(s.playT20Button, s.targetT20Panel, "Play T20", {.font = Font::Large, .role = Role::Primary});
  l.Add(s.targetODIPanel, m).shown = false;
  l.Add(s.targetODI, s.targetODIPanel, "", {.font = Font::Large, .align = Align::Center});
  l.Add(s.playODIButton, s.targetODIPanel, "Play ODI", {.font = Font::Large, .role = Role::Primary});
  l.Add(s.revisedTargetPanel, m).shown = false;
  l.Row(s.revisedTargetRow, s.revisedTargetPanel);
  l.Add(s.revisedTarget, s.revisedTargetRow).caption = "Your own target";
  l.Add(s.revisedTargetButton, s.revisedTargetRow, "Set");
  l.Add(s.resetTargetButton, s.revisedTargetRow, "New target");
  // Hidden separately from its panel, so that showing the panel does not bring up an empty hint.
  l.Add(s.revisedTargetHint, s.revisedTargetPanel, "", {.font = Font::Small}).shown = false;

  l.Add(s.createTeamButton, m, "Edit Teams").shown = false;
  // Seven buttons in two columns make four rows, with Quit alone in the last. A button inserted
  // earlier shifts those after it by one cell.
  l.Row(s.menuButtons, m, {.layout = Layout::Grid, .columns = 2});
  l.Add(s.recordsButton, s.menuButtons, "Records");
  l.Add(s.careerButton, s.menuButtons, "Career");
  l.Add(s.scorecardButton, s.menuButtons, "Score Card");
  l.Add(s.teamIndexButton, s.menuButtons, "Team Index");
  l.Add(s.helpButton, s.menuButtons, "Help");
  l.Add(s.settingsButton, s.menuButtons, "Settings");
  l.Add(s.quitButton, s.menuButtons, "Quit", {.role = Role::Danger});
  // Links out of the game: rate it, the maker's other game, the maker's site.
  l.Row(s.linkButtons, m, {.layout = Layout::Grid, .columns = 3});
  l.Add(s.rateButton, s.linkButtons, "Rate us", {.font = Font::Small});
  l.Add(s.otherGameButton, s.linkButtons, "Play Quorbit", {.font = Font::Small});
  l.Add(s.websiteButton, s.linkButtons, "Our website", {.font = Font::Small});
}

// Builds three separate top-level pieces, the score strip, the paused panel and the area with the
// batsmen and controls, besides the question about leaving. Each has its own shown flag, so
// entering or leaving a match has to switch both strips: hiding one leaves the other up.
void BuildMatch(LayoutBuilder& l, ScreenWidgets& s) {
  // The strip over the top of the table: the score and the chase, read at a
  // glance. Labels whose texts join ("Total: 145  for  " then "3") flow on
  // one line.
  // In a tall window the strip is over the table and the batsmen and
  // controls under it; in a wide one they are columns beside it. Neither
  // covers the table: it is drawn in the room they leave.
  auto& m = s.matchScreen;
  // Every text keeps to one line of set room (an ellipsis cuts what does
  // not fit) and the strips have set heights, so the table's part of the
  // window is the same from the first ball to the last.
  l.Add(m, kTop, "",
        {.anchor = Anchor::Top,
         .wideAnchor = Anchor::Left,
         .tall = 176.0f,
         .bg = Background::None,
         .play = true,
         .aroundTable = true})
      .shown = false;
  l.Add(s.scorePanel, m, "", {.bg = Background::Strip});
  l.Row(s.scoreRow, s.scorePanel);
  l.Row(s.totalFlow, s.scoreRow, {.layout = Layout::Flow, .line = true});
  l.Add(s.scoreText, s.totalFlow, "", {.font = Font::Large});
  l.Add(s.wicketText, s.totalFlow, "", {.font = Font::Large});
  l.Row(s.ballsFlow, s.scoreRow, {.layout = Layout::Flow, .line = true});
  l.Add(s.ballAmountText, s.ballsFlow);
  l.Add(s.targetBallsText, s.ballsFlow);
  l.Row(s.rateRow, s.scorePanel);
  l.Add(s.strikeRate, s.rateRow, "", {.font = Font::Small, .line = true});
  l.Add(s.powerPlayText, s.rateRow, "", {.font = Font::Small, .role = Role::Accent, .line = true});
  l.Add(s.currentFormatText, s.rateRow, "", {.font = Font::Small, .line = true});
  l.Add(s.runText, s.scorePanel).shown = false;
  l.Add(s.ballText, s.scorePanel).shown = false;
  l.Add(s.strikeRateText, s.scorePanel).shown = false;
  l.Add(s.targetPanel, m, "", {.bg = Background::Strip});
  l.Row(s.requiredFlow, s.targetPanel, {.layout = Layout::Flow, .line = true});
  l.Add(s.runsRequiredText, s.requiredFlow, "", {.font = Font::Large});
  l.Add(s.ballsRemainText, s.requiredFlow, "", {.font = Font::Large});
  l.Row(s.targetRow, s.targetPanel);
  l.Add(s.targetScoreText, s.targetRow, "", {.font = Font::Small, .line = true});
  l.Add(s.wicketRemainText, s.targetRow, "", {.font = Font::Small, .line = true});
  l.Add(s.targetBar, s.targetPanel).interactive = false;
  l.Add(s.commentaryText, s.targetPanel, "", {.font = Font::Small, .role = Role::Accent});
  // Shown over the table while the game stands still for the player
  // (Escape, Pause, the reward); the keys stay with the match controls.
  l.Add(s.pausedPanel, kTop, "",
        {.anchor = Anchor::Center, .width = 0.7f, .bg = Background::Strip, .keys = Keys::Never})
      .shown = false;
  l.Add(s.pausedText, s.pausedPanel, "Paused", {.font = Font::Huge, .role = Role::Title, .align = Align::Center});
  l.Add(s.pausedHint, s.pausedPanel, "Resume (or Escape) to play on", {.font = Font::Small, .align = Align::Center});

  // The batsmen and the controls sit below the bats, out of the ball's way.
  auto& b = s.matchBottom;
  // Together with the 176 of the score strip, the 170 here keeps 346 units of height away from the
  // table in a tall window, so raising either one shrinks the table.
  l.Add(b, kTop, "",
        {.anchor = Anchor::Bottom,
         .wideAnchor = Anchor::Right,
         .tall = 170.0f,
         .bg = Background::None,
         .play = true,
         .aroundTable = true,
         .keys = Keys::Take})
      .shown = false;
  l.Row(s.crease, b);
  l.Add(s.leftBatPanel, s.crease, "", {.bg = Background::Strip, .layout = Layout::Flow, .line = true});
  // The room text is a sample that reserves width and is not displayed. "Bat 11" covers the
  // highest batsman number, so going from Bat 9 to Bat 10 does not push the name beside it.
  l.Add(s.leftBatNo, s.leftBatPanel, "", {.font = Font::Small, .room = "Bat 11"});
  l.Add(s.leftBatName, s.leftBatPanel, "", {.line = true});
  // Width for three digits is reserved, so 9, 10 and 104 end at the same right edge while the name
  // keeps its room.
  l.Add(s.leftBatRuns, s.leftBatPanel, "", {.font = Font::Large, .align = Align::Right, .room = "888"});
  l.Add(s.rightBatPanel, s.crease, "", {.bg = Background::Strip, .layout = Layout::Flow, .line = true});
  l.Add(s.rightBatNo, s.rightBatPanel, "", {.font = Font::Small, .room = "Bat 11"});
  l.Add(s.rightBatName, s.rightBatPanel, "", {.line = true});
  l.Add(s.rightBatRuns, s.rightBatPanel, "", {.font = Font::Large, .align = Align::Right, .room = "888"});
  l.Row(s.matchControls, b);
  l.Add(s.pauseButton, s.matchControls, "Pause", {.font = Font::Small, .compact = true}).shown = false;
  l.Add(s.resumeButton, s.matchControls, "Resume", {.font = Font::Small, .role = Role::Primary, .compact = true})
      .shown = false;
  l.Add(s.cameraButton, s.matchControls, "Camera", {.font = Font::Small, .compact = true});
  l.Add(s.rewardAdButton, s.matchControls, "+6 reward", {.font = Font::Small, .compact = true});
  // At the far end of the row from Resume, and it asks first: a slip of
  // the hand must not end an innings that counts in the career figures.
  l.Add(s.leaveMatchButton, s.matchControls, "Leave match",
        {.font = Font::Small, .role = Role::Danger, .compact = true})
      .shown = false;
  // Question fills the slots handed to it, the panel's and, by address, one for each answer. The
  // answer buttons do not exist before this call.
  l.Question(s.leavePanel, "Leave this innings?\nIt counts as played.",
             {{&s.leaveNo, "Keep playing"}, {&s.leaveYes, "Leave"}});
  // Has to come after Question: until then the slot is empty, and an answer is given there as a
  // slot and a label, with no place for a role.
  s.leaveYes->style.role = Role::Danger;
  l.Row(s.batButtons, b, {.anchor = Anchor::Bottom});
  l.Add(s.leftBatButton, s.batButtons, "Left bat", {.compact = true, .hold = true});
  l.Add(s.rightBatButton, s.batButtons, "Right bat", {.compact = true, .hold = true});
}

// One dialog serves both outcomes. The won and lost panels start hidden, so the code that opens
// the dialog has to show the one that applies. The total, the career runs and the buttons hang on
// the dialog itself and are common to both.
void BuildGameOver(LayoutBuilder& l, ScreenWidgets& s) {
  auto& g = s.gameOverPanel;
  l.Add(g, kTop, "", {.anchor = Anchor::Center, .width = 0.9f, .modal = true}).shown = false;
  l.Add(s.gameOverWonPanel, g).shown = false;
  l.Add(s.wonTitle, s.gameOverWonPanel, "You won!", {.font = Font::Huge, .role = Role::Title, .align = Align::Center});
  l.Add(s.gameWonWkts, s.gameOverWonPanel, "", {.font = Font::Large, .align = Align::Center});
  l.Add(s.gameWonComment, s.gameOverWonPanel, "", {.align = Align::Center});
  l.Add(s.gameOverLostPanel, g).shown = false;
  l.Add(s.lostTitle, s.gameOverLostPanel, "Innings over",
        {.font = Font::Huge, .role = Role::Title, .align = Align::Center});
  l.Add(s.gameLostRuns, s.gameOverLostPanel, "", {.font = Font::Large, .align = Align::Center});
  l.Add(s.gameLostCommentPanel, s.gameOverLostPanel);
  l.Add(s.gameLostComment, s.gameLostCommentPanel, "", {.align = Align::Center});
  // Starts empty; ScreenStatus writes it while the dialog is visible, for example "Total 145 for 3
  // in 60 balls".
  l.Add(s.finalScore, g, "", {.font = Font::Large, .align = Align::Center});
  l.Row(s.careerRunsRow, g);
  l.Caption(s.careerRunsRow, "Career runs");
  l.Add(s.careerRuns, s.careerRunsRow, "0");
  // Hides the whole request, the share button included, since both buttons hang below this panel.
  l.Add(s.feedbackPanel, g).shown = false;
  l.Add(s.feedbackText, s.feedbackPanel, "Enjoying the game? Tell us what you think.", {.font = Font::Small});
  l.Row(s.feedbackButtons, s.feedbackPanel, {.layout = Layout::Grid, .columns = 2});
  l.Add(s.feedbackButton, s.feedbackButtons, "Send feedback");
  l.Add(s.shareButton, s.feedbackButtons, "Share my score");
  l.Row(s.gameOverButtons, g, {.layout = Layout::Grid, .columns = 2});
  l.Add(s.playAgainButton, s.gameOverButtons, "Play again", {.role = Role::Primary});
  l.Add(s.newGameButton, s.gameOverButtons, "New Game");
  l.Add(s.restartButton, s.gameOverButtons, "Menu");
  l.Add(s.gameOverScorecardButton, s.gameOverButtons, "Score Card");
}

void BuildScorecard(LayoutBuilder& l, ScreenWidgets& s) {
  auto& c = s.sbPanel;
  l.Add(c, kTop, "", {.anchor = Anchor::Center, .width = 0.94f, .modal = true}).shown = false;
  l.Add(s.sbBannerText, c, "SCORE BOARD", {.font = Font::Large, .role = Role::Title, .align = Align::Center});
  l.Add(s.matchResult, c, "Result", {.align = Align::Center});
  l.Row(s.sbScoreRow, c);
  l.Add(s.matchScore, s.sbScoreRow, "Score : 0-0");
  l.Add(s.runsWkts, s.sbScoreRow, "0-0").shown = false;
  l.Add(s.targetToGet, s.sbScoreRow);
  // The two columns fill row by row: eleven pairs of name and runs use cells 1 to 22, and the
  // extras take 23 and 24, twelve rows in all. One odd cell added in between would put names and
  // figures in the wrong columns from there down.
  l.Add(s.sbCard, c, "", {.layout = Layout::Grid, .columns = 2});
  for (int n = 1; n <= 11; ++n) {
    l.Add(s.Batname, n, s.sbCard);
    l.Add(s.Batrun, n, s.sbCard, "0", {.align = Align::Right});
  }
  l.Add(s.extrasName, s.sbCard, "Extras");
  l.Add(s.extrasRuns, s.sbCard, "0", {.align = Align::Right});
  l.Add(s.MaxBatRun, c, "Highest Score : 0");
  l.Caption(c, "Fall of wickets", {.font = Font::Small});
  l.Add(s.sbFow, c, "", {.layout = Layout::Grid, .columns = 5});
  // The labels start as "/1" to "/10", and five columns put wickets 1 to 5 above 6 to 10.
  for (int n = 1; n <= 10; ++n) l.Add(s.sbfow, n, s.sbFow, "/" + std::to_string(n));
  l.Add(s.sbCloseButton, c, "Close", {.role = Role::Ghost, .back = true});
  l.Add(s.wormSeries, c).shown = false;
  l.Add(s.manhattanSeries, c).shown = false;
}

void BuildRecords(LayoutBuilder& l, ScreenWidgets& s) {
  auto& r = s.recordsScreen;
  l.Add(r, kTop, "", {.anchor = Anchor::Fill}).shown = false;
  l.Add(s.recordsTitle, r, "Records", {.font = Font::Huge, .role = Role::Title, .align = Align::Center});
  l.Row(s.bestRow, r);
  l.Caption(s.bestRow, "Best T20 total");
  l.Add(s.runHSText, s.bestRow, "0", {.font = Font::Large});
  l.Caption(s.bestRow, "Best ODI total");
  l.Add(s.runHSODI, s.bestRow, "0", {.font = Font::Large});
  using Column = WidgetRows<WidgetKind::RichLabel, 7>;
  // Ties one format's table to the slots it fills. The members are references and pointers because
  // Add has to fill the slots in s itself, not copies. The five columns stand in the order of the
  // headings in the loop below, so a change to one list must be made in the other. The Column type
  // fixes seven rows, and the row loop has to keep to that count.
  struct Table {
    WidgetSlot<WidgetKind::Label>& title;
    WidgetSlot<WidgetKind::Panel>& grid;
    const char* caption;
    Column* columns[5];
  } tables[] = {
      {s.THighScoresTitle,
       s.THighScores,
       "T20 - best seven innings",
       {&s.TTeamHS, &s.THS, &s.TWkHS, &s.TResHS, &s.TMarHS}},
      {s.OHighScoresTitle,
       s.OHighScores,
       "ODI - best seven innings",
       {&s.OTeamHS, &s.OHS, &s.OWkHS, &s.OResHS, &s.OMarHS}},
  };
  for (Table& t : tables) {
    l.Add(t.title, r, t.caption, {.font = Font::Large});
    l.Add(t.grid, r, "", {.layout = Layout::Grid, .columns = 5});
    for (const char* head : {"Team", "Runs", "Wkts", "Result", "Margin"})
      l.Caption(t.grid, head, {.font = Font::Small});
    // Rows are the outer loop because the grid fills across: n = 1 gives the five cells of the
    // best innings, then n = 2 the next five. With the loops swapped, the first line would hold
    // five team names. The headings and 7 x 5 = 35 cells make eight lines.
    for (int n = 1; n <= 7; ++n)
      for (Column* column : t.columns) l.Add(*column, n, t.grid);
  }
  l.Row(s.recordsButtons, r);
  l.Add(s.resetHighScoreButton, s.recordsButtons, "Clear best totals", {.role = Role::Danger});
  l.Add(s.resetT20HSButton, s.recordsButtons, "Clear a table", {.role = Role::Danger});
  l.Add(s.recordsBackButton, r, "Back", {.role = Role::Ghost, .back = true});
  // The answers double as the choice of format: two name the total to delete and the third backs
  // out.
  l.Question(s.resetHighScorePanel, "Delete a best total?",
             {{&s.resetHSYesT20, "T20 best"}, {&s.resetHSYesODI, "ODI best"}, {&s.resetHSNo, "No"}});
  l.Question(s.resetT20HSPanel, "Delete a high-score table?",
             {{&s.resetTablesYesT20, "T20 table"}, {&s.resetTablesYesODI, "ODI table"}, {&s.resetTablesNo, "No"}});
}

void BuildCareer(LayoutBuilder& l, ScreenWidgets& s) {
  auto& c = s.achPanel;
  l.Add(c, kTop, "", {.anchor = Anchor::Fill}).shown = false;
  l.Add(s.careerTitle, c, "Career", {.font = Font::Huge, .role = Role::Title, .align = Align::Center});
  l.Add(s.careerGrid, c, "", {.layout = Layout::Grid, .columns = 2});
  // Pairs each caption with the address of its slot. The loop adds the caption and then the
  // figure, so each pair makes one line of the two-column grid. Another figure needs just an entry
  // here, provided its slot is a RichLabel like the rest.
  const std::pair<const char*, WidgetSlot<WidgetKind::RichLabel>*> rows[] = {{"Runs", &s.achRuns},
                                                                             {"Games", &s.achGames},
                                                                             {"Wins", &s.achWins},
                                                                             {"Win %", &s.achWinPct},
                                                                             {"Fifties", &s.fiftyScore},
                                                                             {"Hundreds", &s.hundredScore},
                                                                             {"Highest score", &s.highBatScore}};
  for (auto& [caption, figure] : rows) {
    l.Caption(s.careerGrid, caption);
    l.Add(*figure, s.careerGrid, "0", {.font = Font::Large});
  }
  l.Add(s.resetAchButton, c, "Reset career", {.role = Role::Danger});
  l.Add(s.careerBackButton, c, "Back", {.role = Role::Ghost, .back = true});
  l.Question(s.resetAchPanel, "Reset every career figure to 0?", {{&s.resetAchYes, "Yes"}, {&s.resetAchNo, "No"}});
}

// There is one set of input fields, a team name and eleven batsmen, for the player's own teams and
// the downloaded ones alike, so loading a team replaces what stood in them.
void BuildTeams(LayoutBuilder& l, ScreenWidgets& s) {
  auto& t = s.teamsScreen;
  l.Add(t, kTop, "", {.anchor = Anchor::Fill}).shown = false;
  l.Add(s.teamsTitle, t, "Teams", {.font = Font::Huge, .role = Role::Title, .align = Align::Center});
  l.Add(s.teamEditList, t).caption = "Team";
  l.Row(s.teamsLists, t, {.layout = Layout::Grid, .columns = 2});
  l.Add(s.teamSlotList, s.teamsLists).caption = "Slot";
  // Shows team 1 or 2 with the roster keys of its own; it starts on no
  // entry, so opening the editor leaves the card's names alone.
  Widget& pair = l.Add(s.teamPairList, s.teamsLists);
  pair.caption = "Team 1 / 2";
  pair.SetValueWithoutNotify(-1);
  // What the editor lists' handlers write back; the lists show it already.
  l.Row(s.teamsInfo, t).shown = false;
  l.Add(s.editTeamDropDown, s.teamsInfo, "Select Team", {.font = Font::Small});
  l.Add(s.teamNo, s.teamsInfo, "", {.font = Font::Small});
  l.Add(s.editTeam, s.teamsInfo, "", {.font = Font::Small});
  // The downloaded teams: a chosen one fills the fields below; Save keeps it.
  l.Add(s.worldTeams, t);
  l.Row(s.worldTeamRow, s.worldTeams);
  Widget& world = l.Add(s.worldTeamList, s.worldTeamRow);
  world.caption = "Downloaded teams";
  world.options = {"Select Team"};  // until the team feed has arrived
  l.Add(s.worldTeamDropDown, s.worldTeamRow, "Select Team", {.font = Font::Small});
  l.Row(s.worldTeamButtons, s.worldTeams);
  // Load and Reset start hidden: while the list holds just its placeholder, there is no downloaded
  // team for them to act on.
  l.Add(s.loadTeamButton, s.worldTeamButtons, "Load team").shown = false;
  l.Add(s.resetTeamButton, s.worldTeamButtons, "Reset team").shown = false;
  l.Add(s.inputEditTeam, t).caption = "Team name";
  // The fields run across, 1 beside 2, so eleven of them fill five rows and leave the last alone
  // on a sixth.
  l.Add(s.batInputs, t, "", {.layout = Layout::Grid, .columns = 2});
  for (int n = 1; n <= 11; ++n) {
    Widget& bat = l.Add(s.inputBat, n, s.batInputs);
    bat.caption = std::to_string(n);
    bat.style.inlineCaption = true;  // beside the field: both columns line up
  }
  l.Row(s.teamsButtons, t, {.layout = Layout::Grid, .columns = 3});
  l.Add(s.saveTeamButton, s.teamsButtons, "Save", {.role = Role::Primary});
  l.Add(s.blankTeamButton, s.teamsButtons, "Blank team");
  l.Add(s.blankSlotButton, s.teamsButtons, "Blank slot");
  l.Add(s.presetTeamsButton, s.teamsButtons, "Presets");
  l.Add(s.resetTeamsButton, s.teamsButtons, "Delete all", {.role = Role::Danger});
  l.Add(s.teamsBackButton, s.teamsButtons, "Back", {.role = Role::Ghost, .back = true});
  l.Question(s.presetTeamPanel, "Fill every slot?",
             {{&s.presetYes, "Preset teams"}, {&s.presetDefault, "Default names"}, {&s.presetNo, "Cancel"}});
  l.Question(s.resetTeamPanel, "Delete every team slot?", {{&s.resetTeamsYes, "Yes"}, {&s.resetTeamsNo, "No"}});
}

// Can be opened before the index has arrived, or without it: the list then holds one placeholder,
// the two texts are empty and Back still stands below them.
void BuildTeamIndex(LayoutBuilder& l, ScreenWidgets& s) {
  auto& x = s.teamIndexScreen;
  l.Add(x, kTop, "", {.anchor = Anchor::Fill}).shown = false;
  l.Add(s.teamIndexTitle, x, "Team Index", {.font = Font::Huge, .role = Role::Title, .align = Align::Center});
  l.Add(s.teamIndexDropDown, x, "Select Match", {.font = Font::Small, .align = Align::Center});
  Widget& list = l.Add(s.teamIndexList, x);
  list.caption = "Match";
  list.options = {"Select Match"};  // until the index has arrived
  l.Add(s.teamIndex, x);
  l.Add(s.schedule, x, "", {.align = Align::Center});
  l.Add(s.teamIndexBackButton, x, "Back", {.role = Role::Ghost, .back = true});
}

void BuildHelp(LayoutBuilder& l, ScreenWidgets& s, const std::vector<std::string>& pages) {
  auto& h = s.helpScreen;
  l.Add(h, kTop, "", {.anchor = Anchor::Fill}).shown = false;
  l.Add(s.helpDropDown, h, "Game Objective", {.font = Font::Small});
  l.Add(s.helpList, h);
  // Creates sixteen panels however many texts were passed, with the first one shown, so turning a
  // page needs only a change of flags.
  for (int n = 1; n <= 16; ++n) {
    Widget& page = l.Add(s.helpPanel, n, h);
    page.shown = n == 1;
    // Page n takes text n - 1, and the size check keeps a short list from being read past its end:
    // with ten texts, page 10 gets pages[9] and pages 11 to 16 stay blank. Texts after the
    // sixteenth are not used.
    l.TextOf(page, n <= static_cast<int>(pages.size()) ? pages[n - 1] : "");
  }
  l.Add(s.helpBackButton, h, "Back", {.role = Role::Ghost, .back = true});
}

void BuildSettings(LayoutBuilder& l, ScreenWidgets& s) {
  auto& c = s.settingsScreen;
  l.Add(c, kTop, "", {.anchor = Anchor::Center, .width = 0.86f}).shown = false;
  l.Add(s.settingsTitle, c, "Settings", {.font = Font::Huge, .role = Role::Title, .align = Align::Center});
  l.Add(s.qualityList, c).caption = "Graphics quality";
  Widget& music = l.Add(s.musicSlider, c);
  music.caption = "Music";
  music.sliderMin = 0.0f;
  music.sliderMax = 1.0f;
  // Half of the 0 to 1 range, or 50 as a percentage. ScreenStatus reports the same 0.5 when it has
  // no music object, so the two values should change together.
  music.sliderValue = 0.5f;
  music.style.percent = true;
  Widget& effects = l.Add(s.effectsSlider, c);
  effects.caption = "Sound effects";
  effects.sliderMin = 0.0f;
  effects.sliderMax = 1.0f;
  effects.sliderValue = 1.0f;
  effects.style.percent = true;
  // ScreenStatus writes this line while the screen is visible and highlights whichever of the two
  // buttons below matches the state.
  l.Add(s.musicState, c, "", {.font = Font::Small});
  l.Row(s.musicButtons, c);
  l.Add(s.musicOnButton, s.musicButtons, "Music on");
  l.Add(s.musicOffButton, s.musicButtons, "Music off");
  l.Add(s.settingsBackButton, c, "Back", {.role = Role::Ghost, .back = true});
  // Neither this question nor the next is given the settings screen as a parent, so they can be
  // shown without it.
  l.Question(s.exitPanel, "Quit Flipper Cricket?", {{&s.quitYes, "Yes"}, {&s.quitNo, "No"}});
  // The extra slot keeps hold of the question's text, so its wording can be changed after it is
  // built; the other questions pass none.
  l.Question(s.resumePanel, "Resume your innings?", {{&s.resumeYes, "Resume"}, {&s.resumeNo, "No"}},
             &s.resumePanel_text);
}

}  // namespace

// The slots in s live only for this call: they link children to parents during the build, and what
// lasts is held by ui. Each builder uses only slots it has filled itself, so moving a call changes
// the order in which widgets are created and breaks no link between screens.
void BuildScreens(UiModel& ui, const std::vector<std::string>& helpPages) {
  LayoutBuilder l(ui);
  ScreenWidgets s;
  BuildMenu(l, s);
  BuildMatch(l, s);
  BuildGameOver(l, s);
  BuildScorecard(l, s);
  BuildRecords(l, s);
  BuildCareer(l, s);
  BuildTeams(l, s);
  BuildTeamIndex(l, s);
  BuildHelp(l, s, helpPages);
  BuildSettings(l, s);
}

}  // namespace fc
