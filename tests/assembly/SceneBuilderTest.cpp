#include <map>
#include <string>

#include <gtest/gtest.h>

#include "engine/SoundSource.h"
#include "engine/Text3D.h"
#include "match/GameManager.h"
#include "match/ScoreManager.h"
#include "playfield/BallRescue.h"
#include "assembly/SceneBuilder.h"
#include "screens/DropDownHelp.h"
#include "screens/PauseScript.h"
#include "screens/UIManager.h"
#include "support/GameClassState.h"
#include "support/SceneFixture.h"
#include "teams/DDEditTeamHandler.h"
#include "teams/DropDownTeamEdit.h"

namespace fc {
namespace {

// The whole scene as the program builds it, on an in-memory store.
class BuiltScene : public ::testing::Test {
 protected:
  void SetUp() override {
    test::ResetGameClassState();
    SceneConfig config;
    config.dataDir = FC_SOURCE_DIR "/data";
    std::string error;
    ASSERT_TRUE(BuildScene(f.scene(), config, &error)) << error;
    f.scene().Frame(0.0f);
  }
  void StartT20() {
    ASSERT_TRUE(f.ui().Choose("teamSelectList", 2));
    ASSERT_TRUE(f.ui().Choose("formatSelectList", 1));
    ASSERT_TRUE(f.ui().Click("playT20Button"));
    f.Frames(1);
  }
  bool Visible(const std::string& id) { return f.ui().IsVisible(id); }
  SoundSource& MatchMusic() { return *f.scene().FindByName("MatchScreen")->Find<SoundSource>(); }

  test::SceneFixture f;
};

TEST_F(BuiltScene, EveryNamedControlCallsItsOperation) {
  std::map<std::string, std::string> controls;
  for (auto& [id, op] : ListControls(f.ui())) controls[id] = op;
  const std::map<std::string, std::string> named = {
      {"teamSelectList", "DropDownTeamSelect.DropdownItemSelected"},
      {"formatSelectList", "DropDownFormatSelect.DropdownItemSelected"},
      {"teamEditList", "DropDownTeamEdit.DropdownItemSelected"},
      {"teamSlotList", "DDEditTeamHandler.DropdownItemSelected"},
      {"teamPairList", "DropDownHandler.DropdownItemSelected"},
      {"playT20Button", "GameManager.ResetT20Game"},
      {"playODIButton", "GameManager.ResetODIGame"},
      {"newGameButton", "GameManager.NewGame"},
      {"restartButton", "GameManager.RestartScene"},
      {"resetTargetButton", "GameManager.ResetTarget"},
      {"revisedTargetButton", "GameManager.RevisedTarget"},
      {"saveTeamButton", "GameManager.EditTeam"},
      {"rateButton", "RateMore.Rate"},
      {"feedbackButton", "RateMore.Feedback"},
      {"otherGameButton", "RateMore.OpenQuorbit"},
      {"websiteButton", "RateMore.TandrelWebsite"},
      {"shareButton", "ShareOnSocialMedia.ShareScore"},
      {"rewardAdButton", "RewardedAdButton.ShowAd (reward: SixRunScript.SixRunReward)"},
  };
  for (auto& [id, op] : named) EXPECT_EQ(controls[id], op) << id;
  // The downloaded teams' buttons wait for the team data feed.
  for (auto& w : f.ui().all()) {
    if (w->kind() == WidgetKind::Button && w->parent() != "worldTeams") {
      EXPECT_TRUE(w->onClick || w->onPress) << w->id() << " does nothing";
    }
  }
}

TEST_F(BuiltScene, AMatchShowsItsScreensAndEscapeOffersResumeAndLeave) {
  StartT20();
  EXPECT_FALSE(Visible("gameOverDisplay"));
  EXPECT_TRUE(Visible("scoreText"));
  EXPECT_TRUE(Visible("pauseButton"));
  EXPECT_FALSE(Visible("resumeButton"));
  f.scene().input().PressKey(KeyName::Escape);
  f.Frames(1);
  EXPECT_EQ(f.scene().clock().scale, 0.0f);
  EXPECT_FALSE(Visible("pauseButton"));
  EXPECT_TRUE(Visible("resumeButton"));
  EXPECT_TRUE(Visible("leaveMatchButton"));
  ASSERT_TRUE(f.ui().Click("leaveMatchButton"));
  EXPECT_TRUE(Visible("gameOverDisplay"));
  EXPECT_FALSE(Visible("matchScreen"));
  EXPECT_EQ(f.ui().Get("targetT20").text, "Target : 125 in 120 balls") << "the menu offers a target again";
}

TEST_F(BuiltScene, TheTablesFormatLabelShowsTheFormatPlayed) {
  ASSERT_TRUE(f.ui().Choose("teamSelectList", 1));
  ASSERT_TRUE(f.ui().Choose("formatSelectList", 2));
  ASSERT_TRUE(f.ui().Click("playODIButton"));
  EXPECT_EQ(f.scene().FindByName("FormatLabel")->Find<Text3D>()->text, "ODI");
}

TEST_F(BuiltScene, MatchMusicFollowsTheMusicLevel) {
  StartT20();
  EXPECT_TRUE(MatchMusic().isPlaying());
  ASSERT_TRUE(f.ui().Click("pauseButton"));
  f.Frames(1);
  ASSERT_TRUE(f.ui().Click("leaveMatchButton"));
  f.Frames(1);
  EXPECT_FALSE(MatchMusic().isPlaying()) << "no match music on the menu";
  f.ui().Get("musicSlider").onSliderChanged(0.0f);
  ASSERT_TRUE(f.ui().Click("playT20Button"));
  f.Frames(2);
  EXPECT_FALSE(MatchMusic().isPlaying()) << "music level 0 keeps the match silent";
}

TEST_F(BuiltScene, TheEditorOpensOnTheChosenSlotAndKeepsTheFormatGateOpen) {
  ASSERT_TRUE(f.ui().Choose("teamSelectList", 4));
  ASSERT_TRUE(f.ui().Click("createTeamButton"));
  f.Frames(1);
  EXPECT_EQ(f.ui().Get("inputEditTeam").text, f.prefs.GetString("Team4"));
  ASSERT_TRUE(f.ui().Click("teamsBackButton"));
  ASSERT_TRUE(f.ui().Choose("formatSelectList", 2));
  EXPECT_TRUE(Visible("targetODIPanel")) << "visiting the editor must not close the team gate";
}

}  // namespace
}  // namespace fc
