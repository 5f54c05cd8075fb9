// Starting and leaving a match, the ball supply, the start-up and the
// store flushes of the match set-up.

#include <string>

#include <gtest/gtest.h>

#include "prefs/Keys.h"
#include "teams/GameFixture.h"

namespace fc::test {
namespace {

/// Takes the ball off the table as a wicket target does.
void TakeBallOff(GameFixture& f) {
  // The tag lookup also returns balls already removed, so those are skipped to keep a ball from
  // being removed twice.
  for (SceneObject* b : f.scene().AllTagged("Ball"))
    if (!b->removed()) f.scene().Remove(*b);
  // The count has to drop before a new ball is asked for, because CreateNewBall does nothing while
  // a ball is still counted as being on the table.
  f.game().UpdateBallsOnPlayfield(-1);
  f.game().CreateNewBall();
  f.Frames(1);
}

// The reset bowls one ball and leaves nine in supply, which makes ten in all. Nine removals each
// bring a replacement, so the supply runs 8, 7 and so on down to 0. The tenth removal finds the
// supply empty, and the clock scale goes to 0.
TEST(GameManagerBalls, TenBallsThenTheGameStopsAndNoBallComes) {
  GameFixture f;
  f.game().ResetT20Game();
  f.Frames(1);
  EXPECT_EQ(f.BallsOnTable(), 1);
  EXPECT_EQ(f.match().currentBallAmount, 9);
  for (int taken = 1; taken < 10; ++taken) {
    TakeBallOff(f);
    EXPECT_EQ(f.BallsOnTable(), 1) << "after ball " << taken;
    EXPECT_EQ(f.match().currentBallAmount, 9 - taken);
  }
  // The supply is already 0 here, but the last ball is still in play. An empty supply alone must
  // not stop the clock.
  EXPECT_FLOAT_EQ(f.scene().clock().scale, 1.0f);
  TakeBallOff(f);
  EXPECT_EQ(f.BallsOnTable(), 0);
  EXPECT_EQ(f.match().currentBallAmount, 0);
  EXPECT_EQ(f.match().activeBallsOnPlayfield, 0);
  EXPECT_FLOAT_EQ(f.scene().clock().scale, 0.0f);
}

// The reset has already bowled a ball, so both further calls must be ignored. The supply staying
// at 9 shows that a refused call costs no ball.
TEST(GameManagerBalls, NoNewBallWhileOneIsOnTheTable) {
  GameFixture f;
  f.game().ResetT20Game();
  f.game().CreateNewBall();
  f.game().CreateNewBall();
  EXPECT_EQ(f.BallsOnTable(), 1);
  EXPECT_EQ(f.match().currentBallAmount, 9);
  EXPECT_EQ(f.match().activeBallsOnPlayfield, 1);
}

TEST(GameManagerBalls, TheBallAppearsOnARunupPoint) {
  GameFixture f(3);
  for (int i = 0; i < 20; ++i) {
    // Both counters are set again on each pass. Otherwise the ball from the pass before would
    // block the next one, or the supply would run out. The balls themselves stay in the scene and
    // are checked together after the loop.
    f.match().activeBallsOnPlayfield = 0;
    f.match().currentBallAmount = 1;
    f.game().CreateNewBall();
    ASSERT_EQ(f.game().spawnLocations.size(), 3u);
  }
  for (SceneObject* b : f.scene().AllTagged("Ball")) {
    EXPECT_EQ(b->position.y, 5.0f);
    // The test does not fix which of the three points is picked, so it accepts any of them.
    EXPECT_TRUE(b->position.x == 0.0f || b->position.x == 1.0f || b->position.x == 2.0f);
  }
}

// The first pass has a ball template but no run-up point, the second a run-up point but no
// template. The supply of 5 rules out an empty supply as the reason for creating nothing, and it
// must still be 5 afterwards.
TEST(GameManagerBalls, WithoutRunupOrTemplateNothingIsCreatedOrCounted) {
  for (bool withRunups : {false, true}) {
    GameFixture f(withRunups ? 1 : 0);
    if (withRunups) f.game().ballTemplate.reset();
    f.match().currentBallAmount = 5;
    f.game().CreateNewBall();
    EXPECT_EQ(f.BallsOnTable(), 0);
    EXPECT_EQ(f.match().currentBallAmount, 5);
    EXPECT_EQ(f.match().activeBallsOnPlayfield, 0);
  }
}

TEST(GameManagerBalls, GameOverCancelsPendingCallsOnTheObject) {
  GameFixture f;
  int calls = 0;
  // The call must be pending when GameOver runs, since the test is about dropping calls queued
  // beforehand.
  f.game().CallLater(0.5f, [&] { ++calls; });
  f.game().GameOver();
  f.Frames(60);
  EXPECT_EQ(calls, 0);
}

// The set-up leaves traces of an earlier match: a score, a batting figure, a stopped clock,
// playing music and an old object. The start has to clear these while keeping the target and the
// saved high score.
TEST(GameManagerMatch, StartingAMatchLoadsTheTeamResetsTheInningsAndBowls) {
  GameFixture f;
  DDEditTeamHandler::teamNo(f.scene()) = "4";
  f.prefs.SetString(keys::Team(4), "Slot Four");
  for (int n = 1; n <= 11; ++n) f.prefs.SetString(keys::BatTeam(n, 4), "Four" + std::to_string(n));
  f.prefs.SetInt(keys::HighScoreTextODI, 260);
  f.prefs.SetInt(keys::BatNoScore(3), 44);
  // This differs from the name saved for slot 4, so the check on the team name key shows that the
  // typed name wins over the saved one.
  f.W("theTeamName").text = "Typed Name";
  f.match().targetScore = 280;
  f.match().score = 99;
  f.scene().clock().scale = 0.0f;
  f.music().Play();
  auto& stale = f.scene().CreateObject("old", "LeftBat");

  f.game().ResetODIGame();

  EXPECT_EQ(f.prefs.GetString(keys::TeamName), "Typed Name");
  EXPECT_EQ(f.prefs.GetString(keys::BatNname(1)), "Four1");
  EXPECT_EQ(f.match().rightBatName, "Four1");
  EXPECT_EQ(f.match().leftBatName, "Four2");
  EXPECT_EQ(f.prefs.GetInt(keys::BatNoScore(3)), 0);
  EXPECT_FLOAT_EQ(f.scene().clock().scale, 1.0f);
  EXPECT_EQ(f.game().highScoreODI, 260);
  EXPECT_EQ(f.match().ballsRemain, 300);
  EXPECT_EQ(f.match().targetBalls, 300);
  EXPECT_EQ(f.match().currentFormat, "ODI");
  EXPECT_EQ(f.match().score, 0);
  EXPECT_EQ(f.match().targetScore, 280);  // chosen earlier, not here
  EXPECT_EQ(f.W("runHSODI").text, "260");
  EXPECT_TRUE(f.W("scorePanel").shown);
  EXPECT_FALSE(f.W("gameOverPanel").shown);
  EXPECT_FLOAT_EQ(f.W("targetBarSlider").sliderMax, 280.0f);
  EXPECT_TRUE(stale.removed());
  EXPECT_EQ(f.match().activeBallsOnPlayfield, 1);
  EXPECT_EQ(f.match().currentBallAmount, 9);
  EXPECT_FALSE(f.music().isPlaying());
}

// Restart sets up the format that was played again (it used to end with
// the ODI set-up whatever was played, silently switching a T20 match).
TEST(GameManagerMatch, RestartReplaysThePlayedFormatAndTakesOnlyTheUntouchedBall) {
  struct Case {
    void (GameManager::*start)();
    const char* format;
    int balls;
    int target;
    const char* targetPanel;
    const char* otherPanel;
  };
  // No high score is saved, so the targets are fixed rather than drawn: 125 for T20 and 225 for
  // ODI.
  const Case cases[] = {
      {&GameManager::ResetT20Game, "T20", 120, 125, "targetT20Panel", "targetODIPanel"},
      {&GameManager::ResetODIGame, "ODI", 300, 225, "targetODIPanel", "targetT20Panel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    GameFixture f;
    (f.game().*c.start)();
    // Created after the start, so whatever happens to it is the work of RestartScene.
    auto& hit = f.scene().CreateObject("hit", "RightBat");
    f.game().RestartScene();
    EXPECT_EQ(f.prefs.GetString(keys::CurrentFormat), c.format);
    EXPECT_EQ(f.match().currentFormat, c.format);
    EXPECT_EQ(f.match().targetBalls, c.balls);
    EXPECT_EQ(f.match().targetScore, c.target);
    EXPECT_TRUE(f.W(c.targetPanel).shown);
    EXPECT_FALSE(f.W(c.otherPanel).shown);
    EXPECT_FLOAT_EQ(f.scene().clock().scale, 0.0f);
    EXPECT_EQ(f.match().currentBallAmount, 0);
    EXPECT_EQ(f.match().activeBallsOnPlayfield, 0);
    // A removed object can still be found by its tag, so the test asks for its removed state
    // instead of expecting no result.
    EXPECT_TRUE(f.scene().FirstTagged("Ball")->removed());
    EXPECT_FALSE(hit.removed());
    EXPECT_TRUE(f.W("gameOverDisplay").shown);
  }
}

// The saved format must match exactly: "t20" in lower case counts as no format and leaves the
// target alone.
TEST(GameManagerMatch, NewGameChoosesATargetOnlyForASavedFormat) {
  struct Case {
    const char* saved;  ///< nullptr: no key
    int target;         ///< 77: untouched
  };
  const Case cases[] = {{nullptr, 77}, {"Select Format", 77}, {"t20", 77}, {"T20", 125}, {"ODI", 225}};
  for (const Case& c : cases) {
    GameFixture f;
    if (c.saved) f.prefs.SetString(keys::CurrentFormat, c.saved);
    f.game().ResetT20Game();
    // Set after the reset and just before NewGame, so a surviving 77 proves that NewGame chose no
    // target.
    f.match().targetScore = 77;
    f.game().NewGame();
    const std::string label = c.saved ? c.saved : "(none)";
    EXPECT_EQ(f.match().targetScore, c.target) << label;
    EXPECT_FLOAT_EQ(f.scene().clock().scale, 0.0f) << label;
    EXPECT_EQ(f.BallsOnTable(), 0) << label;
    EXPECT_EQ(f.match().currentBallAmount, 0) << label;
    EXPECT_TRUE(f.W("gameOverDisplay").shown) << label;
    EXPECT_TRUE(f.W("selectTeamBannerText").shown) << label;
  }
}

// The start-up work runs with the first frame, so the saved values and the visible pause button
// must be in place before Frames(1).
TEST(GameManagerMatch, StartUpShowsTheSavedStateOnAnEmptyCard) {
  GameFixture f;
  f.prefs.SetString(keys::TeamName, "Saved Side");
  f.prefs.SetInt(keys::HighScoreText, 140);
  f.prefs.SetInt(keys::BatNoScore(5), 31);
  for (int n = 1; n <= 11; ++n) f.prefs.SetString(keys::BatNname(n), "P" + std::to_string(n));
  f.W("pauseButton").shown = true;
  f.Frames(1);
  EXPECT_EQ(f.game().theTeamName, "Saved Side");
  // The saved name reaches the game's field, while this label shows the default text.
  EXPECT_EQ(f.W("teamName").text, "My Team");
  EXPECT_EQ(f.game().highScore, 140);
  EXPECT_EQ(f.W("runHSText").text, "140");
  EXPECT_EQ(f.prefs.GetInt(keys::BatNoScore(5)), 0);
  EXPECT_EQ(f.W("Batrun5").text, "0");
  EXPECT_EQ(f.W("Bat11name").text, "P11");
  EXPECT_EQ(f.W("rightBatName").text, "P1");
  EXPECT_EQ(f.W("leftBatName").text, "P2");
  EXPECT_EQ(f.W("sbfow3").text, "/3");
  EXPECT_FALSE(f.W("pauseButton").shown);
  // Only a lower bound, because the test does not depend on how many flushes the start-up makes.
  EXPECT_GE(f.prefs.flushCount, 1);
}

TEST(GameManagerMatch, QuitAndBackgroundFlushTheStore) {
  GameFixture f;
  // Counted from here, so flushes made while building the fixture do not matter. Each hook must
  // add exactly one.
  const int before = f.prefs.flushCount;
  f.scene().RunBackgroundHooks();
  EXPECT_EQ(f.prefs.flushCount, before + 1);
  f.scene().RunQuitHooks();
  EXPECT_EQ(f.prefs.flushCount, before + 2);
}

TEST(GameManagerMatch, MusicPlaysAndStops) {
  GameFixture f;
  f.game().GameMusicOn();
  EXPECT_TRUE(f.music().isPlaying());
  f.game().GameMusicOff();
  EXPECT_FALSE(f.music().isPlaying());
}

}  // namespace
}  // namespace fc::test
