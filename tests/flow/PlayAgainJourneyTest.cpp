// Play is one click: the menu of the next run opens on the team and format
// of the last innings, and the game-over screen plays again at once.
#include <string>

#include <gtest/gtest.h>

#include "assembly/SceneBuilder.h"
#include "match/MatchState.h"
#include "match/ScoreManager.h"
#include "support/SceneFixture.h"

namespace fc {
namespace {

class PlayAgainJourney : public testing::Test {
 protected:
  /// A run of the program on the fixture's store.
  void Run() {
    f.Reset();
    SceneConfig config;
    config.dataDir = FC_SOURCE_DIR "/data";
    std::string error;
    ASSERT_TRUE(BuildScene(f.scene(), config, &error)) << error;
    f.Frames(2);
  }
  void EndInnings() {
    for (int i = 0; i < 300; ++i) ScoreManager::instance(f.scene()).AddBall(1);
    f.Frames(2);
  }
  test::SceneFixture f;
};

TEST_F(PlayAgainJourney, TheNextRunOpensOnTheLastTeamAndFormatAndPlayAgainKeepsThem) {
  Run();
  EXPECT_FALSE(f.ui().IsVisible("playODIButton")) << "a first run asks for a team and a format";
  ASSERT_TRUE(f.ui().Choose("teamSelectList", 3));
  ASSERT_TRUE(f.ui().Choose("formatSelectList", 2));
  ASSERT_TRUE(f.ui().Click("playODIButton"));
  f.Frames(2);
  EndInnings();
  const std::string team = MatchState::Of(f.scene()).theTeamName;  // named when the innings is over
  ASSERT_FALSE(team.empty());

  ASSERT_TRUE(f.ui().Click("playAgainButton")) << "beside New Game on the game-over screen";
  f.Frames(2);
  const MatchState& m = MatchState::Of(f.scene());
  EXPECT_TRUE(f.ui().IsVisible("matchScreen"));
  EXPECT_TRUE(m.gameResult.empty());
  EXPECT_EQ(m.currentFormat, "ODI");
  EXPECT_EQ(m.targetBalls, 300);
  EXPECT_GT(m.targetScore, 0) << "a target drawn as usual";
  EndInnings();
  EXPECT_EQ(MatchState::Of(f.scene()).theTeamName, team);

  Run();  // the next launch
  EXPECT_EQ(f.ui().Get("teamSelectList").value(), 3);
  EXPECT_EQ(f.ui().Get("formatSelectList").value(), 2);
  ASSERT_TRUE(f.ui().Click("playODIButton")) << "Play is one click";
  f.Frames(2);
  EndInnings();
  EXPECT_EQ(MatchState::Of(f.scene()).theTeamName, team);
}

}  // namespace
}  // namespace fc
