/*
 * Builds the game's full scene from the data folder and works it by widget id, as a player would.
 * SetUp builds the scene and runs one frame of no length; after that Choose, Click and key presses
 * change it, Frames lets it run, and the tests read back visibility, texts, the clock's scale,
 * stored values and the match music. A match is started by choosing a team slot, then a format,
 * then clicking the play button of that format. A clock scale of 0 means that the game stands
 * still, 1 that it runs.
 */
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/SoundSource.h"
#include "engine/Text3D.h"
#include "match/GameManager.h"
#include "match/InningsCheckpoint.h"
#include "match/ScoreManager.h"
#include "playfield/BallRescue.h"
#include "assembly/SceneBuilder.h"
#include "screens/DropDownHelp.h"
#include "screens/PauseScript.h"
#include "screens/UIManager.h"
#include "support/SceneFixture.h"
#include "teams/DDEditTeamHandler.h"
#include "teams/DropDownTeamEdit.h"
#include "teams/PresetTeams.h"

namespace fc {
namespace {

// The whole scene as the program builds it, on an in-memory store.
class BuiltScene : public ::testing::Test {
 protected:
  // A failed assertion here makes GoogleTest skip the test's body, so no test goes on with a
  // half-built scene. The frame of length zero takes the scene through one round without game time
  // passing.
  void SetUp() override {
    SceneConfig config;
    config.dataDir = FC_SOURCE_DIR "/data";
    std::string error;
    ASSERT_TRUE(BuildScene(f.scene(), config, &error)) << error;
    f.scene().Frame(0.0f);
  }
  // ASSERT_TRUE returns from this helper only, not from the test that called it: a failed step is
  // recorded and the test carries on. The macro also requires the helper to return void. Entries
  // of the team list count slots from 1, so 2 is the second slot.
  void StartT20() {
    ASSERT_TRUE(f.ui().Choose("teamSelectList", 2));
    ASSERT_TRUE(f.ui().Choose("formatSelectList", 1));
    ASSERT_TRUE(f.ui().Click("playT20Button"));
    f.Frames(1);
  }
  bool Visible(const std::string& id) { return f.ui().IsVisible(id); }
  // Looks the source up afresh on each call, so no reference is kept from one scene to the next.
  // The scene must have an object named MatchFlow that carries a SoundSource, since neither
  // pointer is checked.
  SoundSource& MatchMusic() { return *f.scene().FindByName("MatchFlow")->Find<SoundSource>(); }

  test::SceneFixture f;
};

// What each control calls, as a player finds it on the screens. The names
// are made from the bound calls themselves, so a control bound to another
// operation shows up here as a changed row.
TEST_F(BuiltScene, EveryControlIsBoundToItsOperation) {
  // Each row pairs a widget id with the name of its operation. A number in brackets is the answer
  // the button passes on, such as 1 for yes and 0 for no. "read by" marks a field that calls
  // nothing itself and whose text the named operation takes. The eleven inputBat fields are left
  // out here and checked by a loop below.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"teamSelectList", "DropDownTeamSelect.DropdownItemSelected"},
      {"theTeamName", "read by GameManager.StoreTeam"},
      {"formatSelectList", "DropDownFormatSelect.DropdownItemSelected"},
      {"playT20Button", "MatchFlow.PlayT20"},
      {"playODIButton", "MatchFlow.PlayODI"},
      {"revisedTarget", "read by GameManager.RevisedTarget"},
      {"revisedTargetButton", "GameManager.RevisedTarget"},
      {"resetTargetButton", "GameManager.ResetTarget"},
      {"createTeamButton", "TeamEditorScreen.Open"},
      {"recordsButton", "MenuScreens.Open(recordsScreen)"},
      {"careerButton", "MenuScreens.Open(achPanel)"},
      {"scorecardButton", "UIManager.ShowSBPanel(true)"},
      {"helpButton", "MenuScreens.Open(helpScreen)"},
      {"settingsButton", "MenuScreens.Open(settingsScreen)"},
      {"quitButton", "PauseScript.QuitGame"},
      {"pauseButton", "PauseScript.Pause"},
      {"resumeButton", "PauseScript.Resume"},
      {"leaveMatchButton", "MatchFlow.AskLeave"},
      {"leaveYes", "MatchFlow.onUserClickYesNoLeave(1)"},
      {"leaveNo", "MatchFlow.onUserClickYesNoLeave(0)"},
      {"cameraButton", "CameraSwitch.cameraPositonM"},
      {"leftBatButton", "hold the LeftBat axis"},
      {"rightBatButton", "hold the RightBat axis"},
      {"playAgainButton", "MatchFlow.PlayAgain"},
      {"newGameButton", "MatchFlow.NewGame"},
      {"restartButton", "MatchFlow.RestartScene"},
      {"gameOverScorecardButton", "UIManager.ShowSBPanel(true)"},
      {"sbCloseButton", "UIManager.ShowSBPanel(false)"},
      {"resetHighScoreButton", "UIManager.ResetHighScore"},
      {"resetT20HSButton", "UIManager.ResetT20HighScores"},
      {"recordsBackButton", "MenuScreens.Back(recordsScreen)"},
      {"resetHSYesT20", "Records.onUserClickYesNo(1)"},
      {"resetHSYesODI", "Records.onUserClickYesNo(2)"},
      {"resetHSNo", "Records.onUserClickYesNo(0)"},
      {"resetTablesYesT20", "Records.onUserClickYesNoT20HS(1)"},
      {"resetTablesYesODI", "Records.onUserClickYesNoT20HS(2)"},
      {"resetTablesNo", "Records.onUserClickYesNoT20HS(0)"},
      {"resetAchButton", "UIManager.ResetAchievements"},
      {"careerBackButton", "MenuScreens.Back(achPanel)"},
      {"resetAchYes", "GameManager.onUserClickYesNoAch(1)"},
      {"resetAchNo", "GameManager.onUserClickYesNoAch(0)"},
      {"teamEditList", "DropDownTeamEdit.DropdownItemSelected"},
      {"teamSlotList", "DDEditTeamHandler.DropdownItemSelected"},
      {"teamPairList", "DropDownHandler.DropdownItemSelected"},
      {"inputEditTeam", "read by GameManager.EditTeam"},
      {"saveTeamButton", "GameManager.EditTeam"},
      {"blankTeamButton", "DropDownTeamEdit.ResetTeamSelected"},
      {"blankSlotButton", "DDEditTeamHandler.ResetTeamSelected"},
      {"presetTeamsButton", "UIManager.PresetAllTeams"},
      {"resetTeamsButton", "UIManager.ResetTeams"},
      {"teamsBackButton", "TeamEditorScreen.Back"},
      {"presetYes", "TeamEditorScreen.onUserClickYesNoPresetAllTeams(1)"},
      {"presetDefault", "TeamEditorScreen.onUserClickYesNoPresetAllTeams(2)"},
      {"presetNo", "TeamEditorScreen.onUserClickYesNoPresetAllTeams(0)"},
      {"resetTeamsYes", "TeamEditorScreen.onUserClickYesNoResetTeams(1)"},
      {"resetTeamsNo", "TeamEditorScreen.onUserClickYesNoResetTeams(0)"},
      {"worldTeamList", "DataLink.DropdownItemSelected"},
      {"loadTeamButton", "DropDownTeamEdit.UpdateTeam"},
      {"resetTeamButton", "DDEditTeamHandler.ResetTeamSelected"},
      {"teamIndexButton", "MenuScreens.Open(teamIndexScreen)"},
      {"teamIndexList", "DataLinkTeamIndex.DropdownItemSelected"},
      {"teamIndexBackButton", "MenuScreens.Back(teamIndexScreen)"},
      {"helpList", "DropDownHelp.DropdownItemSelected"},
      {"helpBackButton", "MenuScreens.Back(helpScreen)"},
      {"qualityList", "SettingsMenu.SetQuality"},
      {"musicSlider", "GameMusic.SetLevel"},
      {"effectsSlider", "SoundSettings.SetEffectsLevel"},
      {"musicOnButton", "MatchFlow.MusicOn"},
      {"musicOffButton", "MatchFlow.MusicOff"},
      {"settingsBackButton", "MenuScreens.Back(settingsScreen)"},
      {"quitYes", "PauseScript.onUserClickYesNo(1)"},
      {"quitNo", "PauseScript.onUserClickYesNo(0)"},
      {"resumeYes", "MatchFlow.onUserClickYesNoResume(1)"},
      {"resumeNo", "MatchFlow.onUserClickYesNoResume(0)"},
      {"rateButton", "RateMore.Rate"},
      {"feedbackButton", "RateMore.Feedback"},
      {"otherGameButton", "RateMore.OpenQuorbit"},
      {"websiteButton", "RateMore.TandrelWebsite"},
      {"shareButton", "ShareOnSocialMedia.ShareScore"},
      {"rewardAdButton", "RewardedAdButton.ShowAd (reward: SixRunScript.SixRunReward)"},
  };
  // Rows are keyed by id, so two rows with the same id would count as one, the later replacing the
  // earlier.
  std::map<std::string, std::string> controls;
  for (auto& [id, op] : ListControls(f.ui())) controls[id] = op;
  // Indexing the map adds an empty entry for an id that is not there. A missing control therefore
  // fails here, with its id, rather than in the count below, which is left to catch the extra
  // ones.
  for (auto& [id, op] : expected) EXPECT_EQ(controls[id], op) << id;
  for (int n = 1; n <= 11; ++n)
    EXPECT_EQ(controls["inputBat" + std::to_string(n)], "read by GameManager.EditTeam") << n;
  EXPECT_EQ(controls.size(), expected.size() + 11) << "a control bound that the list above does not know";
  for (auto& w : f.ui().all()) {
    // Either handler will do, as a button may act on a full click or already on the press. This
    // walks the widgets themselves, so it also finds a button that has no row in the list of
    // controls.
    if (w->kind() == WidgetKind::Button) {
      EXPECT_TRUE(w->onClick || w->onPress) << w->id() << " does nothing";
    }
  }
}

// Deleting every slot from the team editor leaves no empty lists: the slots
// get their presets back, and the question closes on a running game.
TEST_F(BuiltScene, DeletingAllTeamsBringsThePresetsBack) {
  // The slot gets a name that is not its preset, so that finding the preset later proves it was
  // written back and not just left alone.
  f.prefs.SetString("Team1", "Renamed");
  ASSERT_TRUE(f.ui().Choose("teamSelectList", 1));
  ASSERT_TRUE(f.ui().Click("createTeamButton"));
  f.Frames(1);
  EXPECT_TRUE(Visible("teamsScreen"));
  EXPECT_FALSE(Visible("gameOverDisplay"));
  ASSERT_TRUE(f.ui().Click("resetTeamsButton"));
  // The open question stops the clock, and no frame is needed for that: the click does it at once.
  EXPECT_EQ(f.scene().clock().scale, 0.0f);
  ASSERT_TRUE(f.ui().Click("resetTeamsYes"));
  EXPECT_FALSE(Visible("resetTeamPanel"));
  EXPECT_EQ(f.scene().clock().scale, 1.0f);
  EXPECT_EQ(f.prefs.GetString("Team1"), PresetTeams()[0].team);
  // The menu's list must follow the store. Entry 1 is slot Team1 and takes preset 0, because slots
  // count from 1 and presets from 0. If the list had come back empty, at() would throw.
  EXPECT_EQ(f.ui().Get("teamSelectList").options.at(1), PresetTeams()[0].team);
  // The menu is the widget called gameOverDisplay; it is also what leaving a match returns to.
  ASSERT_TRUE(f.ui().Click("teamsBackButton"));
  EXPECT_TRUE(Visible("gameOverDisplay"));
  EXPECT_FALSE(Visible("teamsScreen"));
}

TEST_F(BuiltScene, AMatchShowsItsScreensAndEscapeOffersResumeAndLeave) {
  StartT20();
  EXPECT_FALSE(Visible("gameOverDisplay"));
  EXPECT_TRUE(Visible("scoreText"));
  EXPECT_TRUE(Visible("pauseButton"));
  EXPECT_FALSE(Visible("resumeButton"));
  // Escape does the work of the pause button: the clock stops, and resume and leave take that
  // button's place.
  f.scene().input().PressKey(KeyName::Escape);
  f.Frames(1);
  EXPECT_EQ(f.scene().clock().scale, 0.0f);
  EXPECT_FALSE(Visible("pauseButton"));
  EXPECT_TRUE(Visible("resumeButton"));
  EXPECT_TRUE(Visible("leaveMatchButton"));
  ASSERT_TRUE(f.ui().Click("leaveMatchButton"));
  // It asks first; keeping on leaves the match paused.
  EXPECT_TRUE(Visible("leavePanel"));
  EXPECT_EQ(f.ui().Get("leavePanel_text").text, "Leave this innings?\nIt counts as played.");
  f.scene().input().PressKey(KeyName::Escape);  // Escape answers nothing here
  f.Frames(1);
  f.scene().input().ReleaseKey(KeyName::Escape);
  // Frames still run while the clock's scale is 0, so sixty of them give a late reaction to the
  // key the time to show.
  f.Frames(60);
  EXPECT_TRUE(Visible("leavePanel"));
  EXPECT_EQ(f.scene().clock().scale, 0.0f);
  // Answering no closes only the question. The pause beneath it stays, unlike the team editor's
  // question, whose closing sets the clock going again.
  ASSERT_TRUE(f.ui().Click("leaveNo"));
  EXPECT_FALSE(Visible("leavePanel"));
  EXPECT_TRUE(Visible("matchScreen"));
  EXPECT_TRUE(Visible("resumeButton")) << "still paused";
  ASSERT_TRUE(f.ui().Click("leaveMatchButton"));
  // No frame runs between this click and the checks, so the change from match to menu has to
  // happen within the click.
  ASSERT_TRUE(f.ui().Click("leaveYes"));
  EXPECT_TRUE(Visible("gameOverDisplay"));
  EXPECT_FALSE(Visible("matchScreen"));
  EXPECT_EQ(f.ui().Get("targetT20").text, "Target : 125 in 120 balls") << "the menu offers a target again";
}

TEST_F(BuiltScene, TheTablesFormatLabelShowsTheFormatPlayed) {
  ASSERT_TRUE(f.ui().Choose("teamSelectList", 1));
  ASSERT_TRUE(f.ui().Choose("formatSelectList", 2));
  ASSERT_TRUE(f.ui().Click("playODIButton"));
  // The label is an object on the table, not a widget, so it is found through the scene. It is
  // read straight after the click, without a frame in between.
  EXPECT_EQ(f.scene().FindByName("FormatLabel")->Find<Text3D>()->text, "ODI");
}

TEST_F(BuiltScene, MatchMusicFollowsTheMusicLevel) {
  StartT20();
  EXPECT_TRUE(MatchMusic().isPlaying());
  ASSERT_TRUE(f.ui().Click("pauseButton"));
  f.Frames(1);
  ASSERT_TRUE(f.ui().Click("leaveMatchButton"));
  ASSERT_TRUE(f.ui().Click("leaveYes"));
  f.Frames(1);
  EXPECT_FALSE(MatchMusic().isPlaying()) << "no match music on the menu";
  // Calls the slider's handler directly with level 0, as moving the slider to its lower end would.
  f.ui().Get("musicSlider").onSliderChanged(0.0f);
  // Team and format are not chosen again: this start relies on the choices made by StartT20 still
  // standing after the match was left.
  ASSERT_TRUE(f.ui().Click("playT20Button"));
  f.Frames(2);
  EXPECT_FALSE(MatchMusic().isPlaying()) << "music level 0 keeps the match silent";
}

// Music off stopped only the menu music; the match music played on.
TEST_F(BuiltScene, MusicOffSilencesTheMatchMusicUntilMusicOn) {
  struct Step {
    const char* button;
    bool matchMusic;
  };
  // The order matters, as both steps share one scene: off must silence the first match, and on
  // must then undo it for the second. Each round ends by leaving the match, because the next one
  // begins at the menu's settings button.
  for (const Step& s : {Step{"musicOffButton", false}, Step{"musicOnButton", true}}) {
    SCOPED_TRACE(s.button);
    ASSERT_TRUE(f.ui().Click("settingsButton"));
    ASSERT_TRUE(f.ui().Click(s.button));
    ASSERT_TRUE(f.ui().Click("settingsBackButton"));
    StartT20();
    f.Frames(1);
    EXPECT_EQ(MatchMusic().isPlaying(), s.matchMusic);
    ASSERT_TRUE(f.ui().Click("pauseButton"));
    f.Frames(1);
    ASSERT_TRUE(f.ui().Click("leaveMatchButton"));
    ASSERT_TRUE(f.ui().Click("leaveYes"));
    f.Frames(1);
  }
}

TEST_F(BuiltScene, TheEditorOpensOnTheChosenSlotAndKeepsTheFormatGateOpen) {
  ASSERT_TRUE(f.ui().Choose("teamSelectList", 4));
  ASSERT_TRUE(f.ui().Click("createTeamButton"));
  f.Frames(1);
  // List entry 4 stands for the slot stored under Team4, so the editor's name field must hold that
  // stored name.
  EXPECT_EQ(f.ui().Get("inputEditTeam").text, f.prefs.GetString("Team4"));
  ASSERT_TRUE(f.ui().Click("teamsBackButton"));
  // The format is chosen only after the visit and without choosing the team again, so the panel
  // can appear only if the earlier team choice still counts.
  ASSERT_TRUE(f.ui().Choose("formatSelectList", 2));
  EXPECT_TRUE(Visible("targetODIPanel")) << "visiting the editor must not close the team gate";
}

// An innings left in play (the program stopped mid-innings) is offered
// back at the next start, its question saying where it stood.
TEST_F(BuiltScene, AnInningsLeftInPlayIsOfferedBackWithItsScore) {
  StartT20();
  // Waits for the first stored state, but for 600 frames at most, so an innings that never stores
  // one fails at the assertion below and does not hang the test.
  for (int n = 0; n < 600 && f.prefs.innings().checkpoint().empty(); ++n) f.Frames(1);
  const std::string state = f.prefs.innings().checkpoint();
  ASSERT_FALSE(state.empty()) << "the innings in play keeps its state";
  const auto summary = InningsCheckpoint::Read(state);
  ASSERT_TRUE(summary);
  // Plays the part of a program restart: the scene is built anew below, while the stored innings
  // has to survive for the question to appear. State and summary were taken before this, as local
  // values.
  f.Reset();
  SceneConfig config;
  config.dataDir = FC_SOURCE_DIR "/data";
  std::string error;
  ASSERT_TRUE(BuildScene(f.scene(), config, &error)) << error;
  f.scene().Frame(0.0f);
  EXPECT_TRUE(Visible("resumePanel"));
  // The score depends on how the play went, so the expected text is made from the stored summary
  // and not written out here.
  EXPECT_EQ(f.ui().Get("resumePanel_text").text, InningsCheckpoint::Question(*summary));
}

}  // namespace
}  // namespace fc
