// The match state belongs to its scene, and the managers are reached
// through the scene that holds them.

#include <gtest/gtest.h>

#include "match/GameManager.h"
#include "match/MatchState.h"
#include "match/ScoreManager.h"
#include "match/ScoreFixture.h"
#include "support/SceneFixture.h"

namespace fc::test {
namespace {

TEST(MatchState, ANewSceneStartsFromTheValuesOfAProgramStart) {
  ScoreFixture f;
  f.Innings("ODI", 250);
  f.sm().AddScore(4);
  f.sm().AddBall(1);
  EXPECT_EQ(f.match().score, 4);
  EXPECT_EQ(f.match().ballsRemain, 299);

  f.Restart();
  const MatchState& m = f.match();
  EXPECT_EQ(m.score, 0);
  EXPECT_EQ(m.ball, 0);
  EXPECT_EQ(m.ballsRemain, 120);
  EXPECT_EQ(m.currentFormat, "");
  EXPECT_EQ(m.targetBalls, 0);
  EXPECT_EQ(m.startBallAmount, 10);
  EXPECT_EQ(m.currentBallAmount, 0);
  EXPECT_EQ(m.activeBallsOnPlayfield, 0);
  EXPECT_EQ(m.gameResult, "");
  EXPECT_EQ(m.achRuns, 4) << "the career figure is loaded again from the store";
}

TEST(MatchState, EachSceneHasItsOwn) {
  SceneFixture a, b;
  MatchState::Of(a.scene()).score = 7;
  EXPECT_EQ(MatchState::Of(b.scene()).score, 0);
  EXPECT_EQ(&MatchState::Of(a.scene()), &MatchState::Of(a.scene()));
}

TEST(MatchState, TheManagersShareOneFormatAndOneBallCount) {
  ScoreFixture f;
  auto& game = f.scene().CreateObject("GameManager").Attach<GameManager>();
  f.Frames(1);
  game.GameTargetODI();
  EXPECT_EQ(&game.match(), &f.sm().match());
  EXPECT_EQ(f.match().currentFormat, "ODI");
  EXPECT_EQ(f.match().targetBalls, 300);
  f.sm().UpdateTargetBalls(42);
  game.ResetTarget();
  EXPECT_EQ(f.W("targetBallsText").text, "  300") << "the format's balls, drawn again for the ODI";
}

TEST(MatchStateDeathTest, AMissingManagerStopsWithItsName) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Case {
    const char* name;
    void (*reach)(Scene&);
  } cases[] = {
      {"ScoreManager", [](Scene& s) { ScoreManager::instance(s).AddScore(1); }},
      {"GameManager", [](Scene& s) { GameManager::instance(s).CreateNewBall(); }},
  };
  for (const Case& c : cases)
    EXPECT_DEATH(
        {
          SceneFixture f;
          c.reach(f.scene());
        },
        std::string(c.name) + " is missing from the scene")
        << c.name;
}

}  // namespace
}  // namespace fc::test
