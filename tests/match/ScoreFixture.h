#pragma once

#include <string>

#include "engine/SceneObject.h"
#include "match/MatchState.h"
#include "match/ScoreManager.h"
#include "prefs/Keys.h"
#include "support/ScreensFixture.h"

namespace fc::test {

/// The screens and a started score manager over an in-memory store, with
/// the match state as a program run starts it:
///
///   ScoreFixture f;
///   f.Innings("T20", 150);
///   f.sm().AddScore(4);
///   EXPECT_EQ(f.W("runText").text, "4");
class ScoreFixture : public ScreensFixture {
 public:
  ScoreFixture() { StartScoreManager(); }

  ScoreManager& sm() { return *manager_; }
  MatchState& match() { return MatchState::Of(scene()); }

  /// A second run of the program on the same store: a fresh scene (so a
  /// fresh match state), screens and score manager.
  void Restart() {
    Reset();
    AddScreens();
    StartScoreManager();
  }

  /// What the match set-up leaves before the first ball: an empty card,
  /// the openers 1 (right) and 2 (left), no result, the figures reset, the
  /// game running.
  void Innings(const std::string& format, int target) {
    for (int n = 1; n <= ScoreManager::kBatsmen; ++n) prefs.SetInt(keys::BatNoScore(n), 0);
    MatchState& m = match();
    m.rBatNo = 1;
    m.lBatNo = 2;
    m.rightBatScore = m.leftBatScore = 0;
    m.rightBatName = prefs.GetString(keys::BatNname(1));
    m.leftBatName = prefs.GetString(keys::BatNname(2));
    m.gameResult = "";
    m.result = MatchState::Result::Playing;
    m.currentFormat = format;
    m.targetBalls = m.ballsRemain = format == "ODI" ? 300 : 120;
    m.targetScore = target;
    sm().ResetScore();
    sm().ResetBall();
    sm().ResetWicket();
    sm().ResetWicketRemain();
    for (int n = 1; n <= ScoreManager::kWickets; ++n) sm().ResetFow(n);
    m.currentBallAmount = m.startBallAmount - 1;
    m.activeBallsOnPlayfield = 1;
    scene().clock().scale = 1.0f;
  }

  /// Moves the innings on without events: `wickets` down, `balls` bowled.
  void Reach(int score, int wickets, int balls) {
    MatchState& m = match();
    m.score = score;
    sm().wicket = wickets;
    sm().wicketRemain = ScoreManager::kWickets - wickets;
    m.ball = balls;
    m.ballsRemain = m.targetBalls - balls;
  }

  /// A ball on the table last touched by the bat of this tag.
  SceneObject& BallTagged(const std::string& tag) { return scene().CreateObject("Ball", tag); }

  /// Runs on the card for batting position n.
  int Card(int n) { return prefs.GetInt(keys::BatNoScore(n)); }

 private:
  void StartScoreManager() {
    manager_ = &scene().CreateObject("ScoreManager").Attach<ScoreManager>();
    Frames(1);
  }

  ScoreManager* manager_ = nullptr;
};

}  // namespace fc::test
