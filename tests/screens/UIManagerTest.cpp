/*
 * Holds the screen facade to its tables: which widget each call writes and with what wording,
 * which panel a show call drives, what a row number out of range does, and which facade a scene
 * hands out. The tests that make these calls walk a list of cases, each with its own
 * ScreensFixture, so nothing one case leaves behind can satisfy the next. Widgets are looked up by
 * id through f.W(), or scanned through f.ui().all() where the rest must stay untouched. The death
 * tests at the end cover scenes whose wiring is incomplete, which must end the process with a
 * telling message.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/SceneSingleton.h"
#include "screens/UIManager.h"
#include "support/ScreensFixture.h"

namespace fc {
namespace {

using test::ScreensFixture;

// One operation call and the text it must leave on one widget.
struct TextCase {
  // Only a label for the failure trace; the lambda below decides what is really called, so the two
  // have to be kept in step by hand.
  const char* call;
  std::function<void(UIManager&)> run;
  // Id of the widget to read back. An operation that writes several widgets has one row for each
  // of them.
  const char* widget;
  std::string text;
};

// At namespace scope these can be used in the lambdas below without a capture.
const float kInf = std::numeric_limits<float>::infinity();
const float kNaN = std::numeric_limits<float>::quiet_NaN();

// The table is a local static, built on the first call and kept until the program ends, so the
// returned reference stays valid.
const std::vector<TextCase>& TextCases() {
  // Expected texts are compared whole, so the leading, trailing and double spaces are part of the
  // wording. Strike rates are rounded to one decimal, 9.96 giving "10.0", and an infinite or NaN
  // rate gives "-". Negative numbers are written as they come, with no clamping to 0. In the
  // numbered families the row is part of the id, but not always at its end: row 11 is Bat11name
  // for names and Batrun11 for runs.
  static const std::vector<TextCase> cases = {
      // Match strip: prefixes and suffixes joined exactly, spaces included.
      {"UpdateScoreText(0)", [](UIManager& u) { u.UpdateScoreText(0); }, "scoreText", "Total: 0  for  "},
      {"UpdateScoreText(0)", [](UIManager& u) { u.UpdateScoreText(0); }, "runText", "0"},
      {"UpdateScoreText(-7)", [](UIManager& u) { u.UpdateScoreText(-7); }, "scoreText", "Total: -7  for  "},
      {"UpdateWicketText(3)", [](UIManager& u) { u.UpdateWicketText(3); }, "wicketText", "3"},
      {"UpdateWicketRemainText(-1)", [](UIManager& u) { u.UpdateWicketRemainText(-1); }, "wicketRemainText",
       "Wickets in hand : -1"},
      {"UpdateBallText(12)", [](UIManager& u) { u.UpdateBallText(12); }, "ballAmountText", "Balls:  12  /  "},
      {"UpdateTargetBallsText(120)", [](UIManager& u) { u.UpdateTargetBallsText(120); }, "targetBallsText", "  120"},
      {"UpdateBallsRemainText(108)", [](UIManager& u) { u.UpdateBallsRemainText(108); }, "ballsRemainText",
       "108 balls "},
      {"UpdateRunsRequiredText(55)", [](UIManager& u) { u.UpdateRunsRequiredText(55); }, "runsRequiredText",
       "Required: 55  in  "},
      {"UpdateTargetScoreText(150)", [](UIManager& u) { u.UpdateTargetScoreText(150); }, "targetScoreText",
       "Target: 150"},
      {"UpdateStrikeRate(0)", [](UIManager& u) { u.UpdateStrikeRate(0.0f); }, "strikeRate", "SR: 0.0"},
      {"UpdateStrikeRate(9.96)", [](UIManager& u) { u.UpdateStrikeRate(9.96f); }, "strikeRate", "SR: 10.0"},
      {"UpdateStrikeRate(100)", [](UIManager& u) { u.UpdateStrikeRate(100.0f); }, "strikeRate", "SR: 100.0"},
      {"UpdateStrikeRate(150)", [](UIManager& u) { u.UpdateStrikeRate(150.0f); }, "strikeRate", "SR: 150.0"},
      {"UpdateStrikeRate(+inf)", [](UIManager& u) { u.UpdateStrikeRate(kInf); }, "strikeRate", "SR: -"},
      {"UpdateStrikeRate(-inf)", [](UIManager& u) { u.UpdateStrikeRate(-kInf); }, "strikeRate", "SR: -"},
      {"UpdateStrikeRate(nan)", [](UIManager& u) { u.UpdateStrikeRate(kNaN); }, "strikeRate", "SR: -"},
      {"UpdateCurrentFormat(ODI)", [](UIManager& u) { u.UpdateCurrentFormat("ODI"); }, "currentFormat", "ODI"},
      {"UpdateCurrentFormat(ODI)", [](UIManager& u) { u.UpdateCurrentFormat("ODI"); }, "currentFormatText", "ODI"},
      {"UpdateCurrentFormat(ODI)", [](UIManager& u) { u.UpdateCurrentFormat("ODI"); }, "sbBannerText",
       "ODI SCORE BOARD"},
      {"UpdatePowerPlay", [](UIManager& u) { u.UpdatePowerPlay("PowerPlay"); }, "powerPlayText", "PowerPlay"},
      {"UpdateHighScoreText(-3)", [](UIManager& u) { u.UpdateHighScoreText(-3); }, "runHSText", "-3"},
      {"UpdateHighScoreODI(301)", [](UIManager& u) { u.UpdateHighScoreODI(301); }, "runHSODI", "301"},
      // Batsmen at the crease.
      {"UpdateLBatNo(2)", [](UIManager& u) { u.UpdateLBatNo(2); }, "leftBatNo", "Bat 2"},
      {"UpdateRBatNo(11)", [](UIManager& u) { u.UpdateRBatNo(11); }, "rightBatNo", "Bat 11"},
      {"UpdateLBRuns(-4)", [](UIManager& u) { u.UpdateLBRuns(-4); }, "leftBatRuns", "-4"},
      {"UpdateRBRuns(99)", [](UIManager& u) { u.UpdateRBRuns(99); }, "rightBatRuns", "99"},
      {"UpdateLBName", [](UIManager& u) { u.UpdateLBName(" Ann "); }, "leftBatName", " Ann "},
      {"UpdateRBName", [](UIManager& u) { u.UpdateRBName(""); }, "rightBatName", ""},
      // Scorecard, numbered families at both ends.
      {"UpdateBatname(1)", [](UIManager& u) { u.UpdateBatname(1, "Opener"); }, "Bat1name", "Opener"},
      {"UpdateBatname(11)", [](UIManager& u) { u.UpdateBatname(11, "Last"); }, "Bat11name", "Last"},
      {"UpdateBatrun(1,-5)", [](UIManager& u) { u.UpdateBatrun(1, -5); }, "Batrun1", "-5"},
      {"UpdateBatrun(11,100)", [](UIManager& u) { u.UpdateBatrun(11, 100); }, "Batrun11", "100"},
      {"UpdateMaxBatRun(73)", [](UIManager& u) { u.UpdateMaxBatRun(73); }, "MaxBatRun", "Highest Score : 73"},
      {"UpdateSBMatchScore", [](UIManager& u) { u.UpdateSBMatchScore("145 - 3"); }, "matchScore", "Score : 145 - 3"},
      {"UpdateSBMatchScore", [](UIManager& u) { u.UpdateSBMatchScore("145 - 3"); }, "runsWkts", "145 - 3"},
      {"UpdateSBMatchResult", [](UIManager& u) { u.UpdateSBMatchResult("Result"); }, "matchResult", "Result"},
      {"UpdateSBTargetToGet", [](UIManager& u) { u.UpdateSBTargetToGet("Target\n-3 in 40 balls"); }, "targetToGet",
       "Target\n-3 in 40 balls"},
      {"UpdateFow(1)", [](UIManager& u) { u.UpdateFow(1, "/1"); }, "sbfow1", "/1"},
      {"UpdateFow(10)", [](UIManager& u) { u.UpdateFow(10, "140/10"); }, "sbfow10", "140/10"},
      // High-score tables.
      {"UpdateTTeamHS(1)", [](UIManager& u) { u.UpdateTTeamHS(1, "Reds"); }, "TTeamHS1", "Reds"},
      {"UpdateTHS(7,-1)", [](UIManager& u) { u.UpdateTHS(7, -1); }, "THS7", "-1"},
      {"UpdateTWkHS(3,10)", [](UIManager& u) { u.UpdateTWkHS(3, 10); }, "TWkHS3", "10"},
      {"UpdateTMarHS(7)", [](UIManager& u) { u.UpdateTMarHS(7, "4 wkts"); }, "TMarHS7", "4 wkts"},
      {"UpdateOTeamHS(7)", [](UIManager& u) { u.UpdateOTeamHS(7, "Blues"); }, "OTeamHS7", "Blues"},
      {"UpdateOHS(1,301)", [](UIManager& u) { u.UpdateOHS(1, 301); }, "OHS1", "301"},
      {"UpdateOWkHS(7,0)", [](UIManager& u) { u.UpdateOWkHS(7, 0); }, "OWkHS7", "0"},
      {"UpdateOMarHS(1)", [](UIManager& u) { u.UpdateOMarHS(1, "12 runs"); }, "OMarHS1", "12 runs"},
      // Innings result: the margins are always plural.
      {"UpdateGameWonWkts(1)", [](UIManager& u) { u.UpdateGameWonWkts(1); }, "gameWonWkts", "You win by 1 wickets"},
      {"UpdateGameLostRuns(1)", [](UIManager& u) { u.UpdateGameLostRuns(1); }, "gameLostRuns", "You lost by 1 runs"},
      {"UpdateGameWonComment", [](UIManager& u) { u.UpdateGameWonComment("What a Nail-Biter!"); }, "gameWonComment",
       "What a Nail-Biter!"},
      {"UpdateGameLostComment", [](UIManager& u) { u.UpdateGameLostComment("Nearly There..."); }, "gameLostComment",
       "Nearly There..."},
      // Target set-up: "Target : " here, unlike the match strip.
      {"UpdateTargetT20(135)", [](UIManager& u) { u.UpdateTargetT20(135); }, "targetT20", "Target : 135 in 120 balls"},
      {"UpdateTargetODI(-2)", [](UIManager& u) { u.UpdateTargetODI(-2); }, "targetODI", "Target : -2 in 300 balls"},
      {"RevisedTarget(180)", [](UIManager& u) { u.RevisedTarget(180); }, "revisedTarget", "180"},
      // Career figures.
      {"UpdateCareerRuns", [](UIManager& u) { u.UpdateCareerRuns(1234); }, "careerRuns", "1234"},
      {"UpdateAchRuns", [](UIManager& u) { u.UpdateAchRuns(-9); }, "achRuns", "-9"},
      {"UpdateAchGames", [](UIManager& u) { u.UpdateAchGames(3); }, "achGames", "3"},
      {"UpdateAchWins", [](UIManager& u) { u.UpdateAchWins(2); }, "achWins", "2"},
      {"UpdateAchWinPct", [](UIManager& u) { u.UpdateAchWinPct(66); }, "achWinPct", "66"},
      {"UpdateFiftyScore", [](UIManager& u) { u.UpdateFiftyScore(5); }, "fiftyScore", "5"},
      {"UpdateHundredScore", [](UIManager& u) { u.UpdateHundredScore(1); }, "hundredScore", "1"},
      {"UpdateHighBatScore", [](UIManager& u) { u.UpdateHighBatScore(120); }, "highBatScore", "120"},
      // Team screens.
      {"EditBat(1)", [](UIManager& u) { u.EditBat(1, "First"); }, "inputBat1", "First"},
      {"EditBat(11)", [](UIManager& u) { u.EditBat(11, "Eleventh"); }, "inputBat11", "Eleventh"},
      {"EditTeam", [](UIManager& u) { u.EditTeam("Greens"); }, "inputEditTeam", "Greens"},
      {"EditTeam", [](UIManager& u) { u.EditTeam("Greens"); }, "editTeam", "Greens"},
      {"UpdateTeamNo", [](UIManager& u) { u.UpdateTeamNo("5"); }, "teamNo", "5"},
      {"UpdateSelectTeam", [](UIManager& u) { u.UpdateSelectTeam("Select Team"); }, "selectTeam", "Select Team"},
      {"UpdateEditTeamDropDown", [](UIManager& u) { u.UpdateEditTeamDropDown("Reds"); }, "editTeamDropDown", "Reds"},
      {"UpdateWorldTeamDropDown", [](UIManager& u) { u.UpdateWorldTeamDropDown("W"); }, "worldTeamDropDown", "W"},
      {"UpdateTeamIndexDropDown", [](UIManager& u) { u.UpdateTeamIndexDropDown("I"); }, "teamIndexDropDown", "I"},
      {"UpdateMyTeam", [](UIManager& u) { u.UpdateMyTeam("Mine"); }, "myTeam", "Mine"},
      {"UpdateTeamNameButton", [](UIManager& u) { u.UpdateTeamNameButton("My Team"); }, "teamName", "My Team"},
      {"UpdateTeamName", [](UIManager& u) { u.UpdateTeamName("Reds"); }, "teamName", "Reds"},
      {"UpdateTeamName", [](UIManager& u) { u.UpdateTeamName("Reds"); }, "theTeamName", "Reds"},
      // Help.
      {"UpdateHelpDropDown", [](UIManager& u) { u.UpdateHelpDropDown("Game Objective"); }, "helpDropDown",
       "Game Objective"},
  };
  return cases;
}

TEST(UIManager, EveryTextOperationWritesItsWidgetWithItsWording) {
  for (const TextCase& c : TextCases()) {
    SCOPED_TRACE(std::string(c.call) + " -> " + c.widget);
    // A new screen for each row matters where rows share a widget: UpdateTeamNameButton and
    // UpdateTeamName both write teamName, and the text of one must not stand in for the other.
    ScreensFixture f;
    c.run(f.ui_manager());
    EXPECT_EQ(f.W(c.widget).text, c.text);
  }
}

// One show/hide operation and the panel it drives.
struct PanelCase {
  // Serves both as the failure label and as the id of the one widget that may change.
  const char* widget;
  // Takes the flag as a parameter so that the same row can hide the panel and then show it again.
  std::function<void(UIManager&, bool)> run;
};

TEST(UIManager, EveryShowOperationShowsAndHidesOnlyItsPanel) {
  const std::vector<PanelCase> cases = {
      {"leftBatPanel", [](UIManager& u, bool on) { u.ShowLeftBatPanel(on); }},
      {"rightBatPanel", [](UIManager& u, bool on) { u.ShowRightBatPanel(on); }},
      {"scorePanel", [](UIManager& u, bool on) { u.ShowScorePanel(on); }},
      {"targetPanel", [](UIManager& u, bool on) { u.ShowTargetPanel(on); }},
      {"sbPanel", [](UIManager& u, bool on) { u.ShowSBPanel(on); }},
      {"gameOverDisplay", [](UIManager& u, bool on) { u.ShowGameOverDisplay(on); }},
      {"gameOverPanel", [](UIManager& u, bool on) { u.ShowGameOverPanel(on); }},
      {"gameOverWonPanel", [](UIManager& u, bool on) { u.ShowGameOverWonPanel(on); }},
      {"gameOverLostPanel", [](UIManager& u, bool on) { u.ShowGameOverLostPanel(on); }},
      {"gameLostCommentPanel", [](UIManager& u, bool on) { u.ShowGameLostCommentPanel(on); }},
      {"feedbackPanel", [](UIManager& u, bool on) { u.ShowFeedbackPanel(on); }},
      {"pauseButton", [](UIManager& u, bool on) { u.ShowPauseButton(on); }},
      {"resumeButton", [](UIManager& u, bool on) { u.ShowResumeButton(on); }},
      {"selectTeamBannerText", [](UIManager& u, bool on) { u.ShowSelectTeamBanner(on); }},
      {"targetT20Panel", [](UIManager& u, bool on) { u.ShowTargetT20Panel(on); }},
      {"targetODIPanel", [](UIManager& u, bool on) { u.ShowTargetODIPanel(on); }},
      {"revisedTargetPanel", [](UIManager& u, bool on) { u.ShowRevisedTargetPanel(on); }},
      {"achPanel", [](UIManager& u, bool on) { u.ShowAchPanel(on); }},
      {"createTeamButton", [](UIManager& u, bool on) { u.ShowCreateEditTeamButton(on); }},
      {"loadTeamButton", [](UIManager& u, bool on) { u.ShowLoadTeamButton(on); }},
      {"resetTeamButton", [](UIManager& u, bool on) { u.ShowResetTeamButton(on); }},
      {"helpPanel1", [](UIManager& u, bool on) { u.ShowHelpPanel(1, on); }},
      {"helpPanel16", [](UIManager& u, bool on) { u.ShowHelpPanel(16, on); }},
  };
  for (const PanelCase& c : cases) {
    SCOPED_TRACE(c.widget);
    ScreensFixture f;
    // Hiding comes first because the widgets start out shown: a show call made first would pass
    // even if it did nothing.
    c.run(f.ui_manager(), false);
    // One comparison covers both halves of the rule. For the sbPanel row the right side is false
    // for sbPanel alone, so that panel must be hidden and all others must still be shown.
    for (const auto& w : f.ui().all()) EXPECT_EQ(w->shown, w->id() != c.widget) << w->id();
    c.run(f.ui_manager(), true);
    EXPECT_TRUE(f.W(c.widget).shown);
  }
}

// The cell turns green on an exact, case-sensitive match. "won", "WON", the empty string and "Won
// " with a trailing space all give red, so code that passes a result must spell it exactly so.
TEST(UIManager, ResultCellsAreGreenOnlyForExactlyWon) {
  struct Case {
    std::string result;
    Colour colour;
  };
  const std::vector<Case> cases = {
      {"Won", Colour::Green()}, {"Lost", Colour::Red()}, {"won", Colour::Red()},
      {"WON", Colour::Red()},   {"", Colour::Red()},     {"Won ", Colour::Red()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("'" + c.result + "'");
    ScreensFixture f;
    // Both result families are checked in one go, on different rows: the T family on row 3 and the
    // O family on row 7, its last.
    f.ui_manager().UpdateTResHS(3, c.result);
    f.ui_manager().UpdateOResHS(7, c.result);
    // The text is kept as given even when it does not count as a win, so "Won " keeps its trailing
    // space while its cell is red.
    EXPECT_EQ(f.W("TResHS3").text, c.result);
    EXPECT_EQ(f.W("TResHS3").colour, c.colour);
    EXPECT_EQ(f.W("OResHS7").text, c.result);
    EXPECT_EQ(f.W("OResHS7").colour, c.colour);
  }
}

TEST(UIManager, RowsOutsideAFamilyChangeNothingAndSayWhy) {
  struct Case {
    // Not just a label here: it is searched for in the log line, so it must be the bare method
    // name, without the arguments that the text cases carry.
    const char* call;
    std::function<void(UIManager&)> run;
  };
  // The numbers lie just past the ends of their families: 12 where batsmen run from 1 to 11, 11
  // where wickets end at 10, 8 where high-score rows end at 7, 17 where help pages end at 16, and
  // 0 or -1 below the first row. ShowHelpPanel passes false because the panels start shown, so a
  // wrongly accepted call would be seen as a hidden panel.
  const std::vector<Case> cases = {
      {"UpdateBatrun", [](UIManager& u) { u.UpdateBatrun(12, 1); }},
      {"UpdateBatname", [](UIManager& u) { u.UpdateBatname(0, "x"); }},
      {"UpdateFow", [](UIManager& u) { u.UpdateFow(11, "x"); }},
      {"UpdateTHS", [](UIManager& u) { u.UpdateTHS(8, 1); }},
      {"UpdateOResHS", [](UIManager& u) { u.UpdateOResHS(-1, "Won"); }},
      {"EditBat", [](UIManager& u) { u.EditBat(12, "x"); }},
      {"ShowHelpPanel", [](UIManager& u) { u.ShowHelpPanel(17, false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    ScreensFixture f;
    c.run(f.ui_manager());
    // Every widget is scanned, not just the family's own, so a call that slipped onto a
    // neighbouring row or another family would be caught. Empty text, shown and white is the state
    // a new screen starts in.
    for (const auto& w : f.ui().all()) {
      EXPECT_EQ(w->text, "") << w->id();
      EXPECT_TRUE(w->shown) << w->id();
      EXPECT_EQ(w->colour, Colour::White()) << w->id();
    }
    // ASSERT rather than EXPECT, since the next line reads lines[0] and must not run on an empty
    // log. The exact count also rules out a second message for the same call.
    ASSERT_EQ(f.log.lines.size(), 1u);
    EXPECT_NE(f.log.lines[0].find(c.call), std::string::npos) << f.log.lines[0];
  }
}

// Checks the table from which a scene's widgets can be made, as the last death test does. An id
// that appeared twice would make a lookup by id ambiguous.
TEST(UIManager, WidgetTableNamesEveryWidgetOnceWithItsKind) {
  const auto& table = UIManager::WidgetTable();
  std::set<std::string> ids;
  // insert() reports false in its second member when the id is already in the set, so the trace
  // names the duplicate itself.
  for (const auto& w : table) EXPECT_TRUE(ids.insert(w.id).second) << "twice: " << w.id;

  struct Case {
    const char* id;
    WidgetKind kind;
  };
  // The ends of every family and one widget of every kind.
  const Case cases[] = {
      {"Bat1name", WidgetKind::RichLabel},     {"Bat11name", WidgetKind::RichLabel},
      {"Batrun11", WidgetKind::RichLabel},     {"sbfow10", WidgetKind::RichLabel},
      {"TTeamHS7", WidgetKind::RichLabel},     {"OMarHS7", WidgetKind::RichLabel},
      {"helpPanel16", WidgetKind::Panel},      {"inputBat11", WidgetKind::InputField},
      {"theTeamName", WidgetKind::InputField}, {"revisedTarget", WidgetKind::InputField},
      {"teamIndex", WidgetKind::RawImage},     {"scoreText", WidgetKind::Label},
      {"pauseButton", WidgetKind::Button},     {"targetBar", WidgetKind::Slider},
  };
  for (const Case& c : cases) {
    // A linear search is needed because the set above keeps only ids, while the kind is in the
    // table entry.
    auto it = std::find_if(table.begin(), table.end(), [&](const auto& w) { return w.id == c.id; });
    // Stops here when the id is absent, because the next line would otherwise dereference the end
    // iterator.
    ASSERT_NE(it, table.end()) << c.id;
    EXPECT_EQ(it->kind, c.kind) << c.id;
  }
  // The first number past four of the families must not exist: batsmen end at 11, wickets at 10,
  // help pages at 16 and T high scores at 7. count() on a set is 0 or 1, so the whole expression
  // is false only when all four are absent.
  EXPECT_FALSE(ids.count("Bat12name") || ids.count("sbfow11") || ids.count("helpPanel17") || ids.count("THS8"));
}

// Follows the instance through its life in one scene: the fixture's facade first, then a later one
// that takes its place, then none once that one is removed.
TEST(UIManager, TheLastCreatedFacadeIsTheInstanceUntilItLeavesTheScene) {
  ScreensFixture f;
  // Taken before the second facade exists, as afterwards instance() no longer leads to this one.
  UIManager* first = &UIManager::instance(f.scene());
  EXPECT_EQ(first, &f.ui_manager());
  auto& second = f.scene().CreateObject("second").Attach<UIManager>();
  f.scene().Settle();
  EXPECT_EQ(&UIManager::instance(f.scene()), &second);
  // Compares addresses, not texts: both facades must point at the same label, so a write through
  // either one reaches the screen.
  EXPECT_EQ(second.scoreText, first->scoreText) << "both wire the scene's widgets";
  // Once removed it is freed: the scene no longer hands it out.
  f.scene().Remove(second.object());
  // The removal is given a frame to take effect before the scene is asked again.
  f.Frames(1);
  // The place is left empty rather than handed back to the first facade, which is still in the
  // scene. Find() is used because it reports this as null, whereas instance() ends the process
  // when there is none.
  EXPECT_EQ(SceneSingleton<UIManager>::Find(f.scene()), nullptr);
  // Another scene has its own.
  ScreensFixture other;
  // The first scene is still alive here and has no instance left, so the answer can only come from
  // the scene passed in.
  EXPECT_EQ(&UIManager::instance(other.scene()), &other.ui_manager());
}

// The scene comes from the plain SceneFixture, with no facade added, and asking for the instance
// must then end the process instead of returning a reference to nothing.
TEST(UIManagerDeathTest, ASceneWithoutTheFacadeStopsWithItsName) {
  // In this style GoogleTest runs the test binary again for the child process instead of going on
  // from a bare fork, which is the sounder choice if other threads are running.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The block runs in the child process, so the scene is built inside it and the parent test goes
  // on unharmed. The test passes only if the child dies and its error output matches the pattern.
  EXPECT_DEATH(
      {
        test::SceneFixture f;
        UIManager::instance(f.scene());
      },
      "UIManager is missing from the scene");
}

// The screen is built from the facade's own table with a single entry left out, so the missing
// widget is the one thing wrong with it. The message has to carry that id, since a general
// complaint would not tell a maintainer which widget to add.
TEST(UIManagerDeathTest, ASceneWithoutOneOfTheWidgetsIsRefusedByName) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The pattern is the skipped id. If TWkHS4 were renamed in the table, the loop would leave
  // nothing out and the child would have no reason to die, so the id has to change in both places
  // here.
  EXPECT_DEATH(
      {
        test::SceneFixture f;
        for (const auto& w : UIManager::WidgetTable())
          if (w.id != "TWkHS4") f.ui().Add(w.id, w.kind);
        f.scene().CreateObject("UIManager").Attach<UIManager>();
        f.scene().Settle();
      },
      "TWkHS4");
}

}  // namespace
}  // namespace fc
