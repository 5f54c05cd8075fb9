#include <gtest/gtest.h>

#include "ads/FakeAdsSdk.h"
#include "engine/Input.h"
#include "screens/PauseScript.h"
#include "support/SceneFixture.h"

namespace fc {
namespace {

class CountingApp : public App {
 public:
  void Quit() override { ++quits; }
  std::string cacheFolder() const override { return "/tmp"; }
  bool quitRequested() const override { return quits > 0; }
  int quits = 0;
};

class PauseTest : public ::testing::Test {
 protected:
  PauseTest() {
    f.scene().services().app = &app;
    exitPanel = &f.ui().Add("exitPanel", WidgetKind::Panel);
    exitPanel->shown = false;
    pause = &f.scene().CreateObject("pause").Attach<PauseScript>();
    pause->exitPanel = exitPanel;
    f.Frames(1);
  }

  void PressEscape() {
    f.scene().input().PressKey(KeyName::Escape);
    f.Frames(1);
    f.scene().input().ReleaseKey(KeyName::Escape);
    f.Frames(1);
  }
  float scale() { return f.scene().clock().scale; }
  /// Waits out the count a resume shows before the ball moves.
  void CountDown() {
    EXPECT_EQ(scale(), 0.0f) << "a resume first counts down";
    EXPECT_GT(f.scene().clock().countdown(), 0.0f);
    f.Frames(static_cast<int>(pause->resumeCountdown * 60.0f) + 2);
  }

  test::SceneFixture f;
  CountingApp app;
  Widget* exitPanel = nullptr;
  PauseScript* pause = nullptr;
};

TEST_F(PauseTest, EscapeTogglesPauseAndResume) {
  // From a running game, and from one already stopped (a reward): the
  // toggle follows its own flag, not the time scale.
  for (float before : {1.0f, 0.0f}) {
    SCOPED_TRACE(before);
    f.scene().clock().scale = before;
    PressEscape();
    EXPECT_TRUE(PauseScript::GameisPaused(f.scene()));
    EXPECT_EQ(scale(), 0.0f);
    PressEscape();
    EXPECT_FALSE(PauseScript::GameisPaused(f.scene()));
    CountDown();
    EXPECT_EQ(scale(), 1.0f);
  }
}

// An interstitial's close, a question's answer or the reward's end set the
// time scale back to 1 whatever the pause said: the panel read "Paused"
// while balls were bowled.
TEST_F(PauseTest, WhateverClosesOverAPausedGameLeavesItPausedUntilResume) {
  pause->Pause();
  f.scene().clock().Run();  // an ad closes, a question is answered
  f.Frames(30);
  EXPECT_EQ(scale(), 0.0f);
  EXPECT_TRUE(PauseScript::GameisPaused(f.scene()));
  pause->Resume();
  f.Frames(1);
  pause->Pause();  // a second thought during the count: it holds
  f.Frames(static_cast<int>(pause->resumeCountdown * 60.0f) + 2);
  EXPECT_EQ(scale(), 0.0f);
  pause->Resume();
  CountDown();
  EXPECT_EQ(scale(), 1.0f);
}

// While a full-screen ad covers the game one Escape resumed play behind it.
TEST_F(PauseTest, EscapeAndResumeDoNothingWhileAFullScreenAdShows) {
  test::FakeAdsSdk ads;
  f.scene().services().ads = &ads;
  pause->Pause();  // the video pauses the game as it opens
  ads.fullScreenShowing = true;
  for (int i = 0; i < 3; ++i) PressEscape();
  pause->Resume();
  f.Frames(180);
  EXPECT_EQ(scale(), 0.0f);
  EXPECT_TRUE(PauseScript::GameisPaused(f.scene()));
  ads.fullScreenShowing = false;
  PressEscape();
  CountDown();
  EXPECT_EQ(scale(), 1.0f);
  f.scene().services().ads = nullptr;
}

// Under the game-over screen the innings is over: a second Escape used to
// set the time scale back to 1, and a ball left on the table scored after
// the result.
TEST_F(PauseTest, NothingPausesOrResumesUnderTheGameOverScreen) {
  Widget& gameOver = f.ui().Add("gameOverPanel", WidgetKind::Panel);
  pause->gameOverPanel = &gameOver;
  f.scene().clock().scale = 0.0f;
  PressEscape();
  PressEscape();
  EXPECT_EQ(scale(), 0.0f);
  EXPECT_FALSE(PauseScript::GameisPaused(f.scene()));
  pause->Resume();
  EXPECT_EQ(scale(), 0.0f);
  pause->Pause();
  EXPECT_FALSE(PauseScript::GameisPaused(f.scene()));

  gameOver.shown = false;  // back on the menu or in the next match
  f.scene().clock().scale = 1.0f;
  PressEscape();
  EXPECT_TRUE(PauseScript::GameisPaused(f.scene()));
  EXPECT_EQ(scale(), 0.0f);
}

TEST_F(PauseTest, QuitQuestionAnswers) {
  struct Case {
    int choice;
    int quits;
  };
  for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{2, 0}}) {
    SCOPED_TRACE(c.choice);
    app.quits = 0;
    pause->QuitGame();
    EXPECT_TRUE(exitPanel->shown);
    EXPECT_TRUE(PauseScript::GameisPaused(f.scene()));
    EXPECT_EQ(scale(), 0.0f);
    pause->onUserClickYesNo(c.choice);
    EXPECT_EQ(app.quits, c.quits);
    EXPECT_FALSE(exitPanel->shown);
    EXPECT_FALSE(PauseScript::GameisPaused(f.scene()));
    CountDown();
    EXPECT_EQ(scale(), 1.0f);
  }
  // Asked over a paused game, the answer leaves it paused.
  pause->Pause();
  pause->QuitGame();
  pause->onUserClickYesNo(0);
  EXPECT_TRUE(PauseScript::GameisPaused(f.scene()));
  f.Frames(180);
  EXPECT_EQ(scale(), 0.0f);
}

TEST_F(PauseTest, QuitWithoutAnApplicationOnlyClosesTheQuestion) {
  f.scene().services().app = nullptr;
  pause->QuitGame();
  pause->onUserClickYesNo(1);
  EXPECT_FALSE(exitPanel->shown);
  CountDown();
  EXPECT_EQ(scale(), 1.0f);
}

TEST_F(PauseTest, LoadMenuOnlyWritesTheLog) {
  pause->LoadMenu();
  ASSERT_EQ(f.log.lines.size(), 1u);
  EXPECT_EQ(f.log.lines[0], "Loading menu...");
  EXPECT_EQ(scale(), 1.0f);
}

}  // namespace
}  // namespace fc
