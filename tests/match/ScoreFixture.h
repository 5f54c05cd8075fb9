#pragma once

#include <string>

#include "engine/SceneObject.h"
#include "match/GameManager.h"
#include "match/ScoreManager.h"
#include "prefs/Keys.h"
#include "support/ScreensFixture.h"

namespace fc::test {

/// The screens and a started score manager over an in-memory store, with
/// the class-wide state as a program run starts it:
///
///   ScoreFixture f;
///   f.Innings("T20", 150);
///   f.sm().AddScore(4);
///   EXPECT_EQ(f.W("runText").text, "4");
class ScoreFixture : public ScreensFixture {
 public:
  ScoreFixture() { StartScoreManager(); }

  ScoreManager& sm() { return *manager_; }

  /// A second run of the program on the same store: the class-wide state
  /// back at its start, a fresh scene, screens and score manager.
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
    ScoreManager::rBatNo = 1;
    ScoreManager::lBatNo = 2;
    ScoreManager::rightBatScore = ScoreManager::leftBatScore = 0;
    ScoreManager::rightBatName = prefs.GetString(keys::BatNname(1));
    ScoreManager::leftBatName = prefs.GetString(keys::BatNname(2));
    ScoreManager::gameResult = "";
    ScoreManager::currentFormat = GameManager::currentFormat = format;
    ScoreManager::targetBalls = GameManager::targetBalls = ScoreManager::ballsRemain = format == "ODI" ? 300 : 120;
    ScoreManager::targetScore = target;
    sm().ResetScore();
    sm().ResetBall();
    sm().ResetWicket();
    sm().ResetWicketRemain();
    for (int n = 1; n <= ScoreManager::kWickets; ++n) sm().ResetFow(n);
    GameManager::currentBallAmount = GameManager::startBallAmount - 1;
    GameManager::activeBallsOnPlayfield = 1;
    scene().clock().scale = 1.0f;
  }

  /// Moves the innings on without events: `wickets` down, `balls` bowled.
  void Reach(int score, int wickets, int balls) {
    ScoreManager::score = score;
    sm().wicket = wickets;
    sm().wicketRemain = ScoreManager::kWickets - wickets;
    ScoreManager::ball = balls;
    ScoreManager::ballsRemain = ScoreManager::targetBalls - balls;
  }

  /// A ball on the table last touched by the bat of this tag.
  SceneObject& BallTagged(const std::string& tag) { return scene().CreateObject("Ball", tag); }

  /// Runs on the card for batting position n.
  int Card(int n) { return prefs.GetInt(keys::BatNoScore(n)); }

 private:
  void StartScoreManager() {
    ScoreManager::ResetClassState();
    GameManager::ResetClassState();
    manager_ = &scene().CreateObject("ScoreManager").Attach<ScoreManager>();
    Frames(1);
  }

  ScoreManager* manager_ = nullptr;
};

}  // namespace fc::test
