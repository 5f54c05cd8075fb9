#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/AudioSource.h"
#include "engine/Collider.h"
#include "engine/Collision.h"
#include "engine/MeshRenderer.h"
#include "engine/ObjectTemplate.h"
#include "engine/Rigidbody.h"
#include "engine/Text3D.h"
#include "match/GameManager.h"
#include "match/ScoreManager.h"
#include "playfield/FloatingText.h"
#include "prefs/Keys.h"
#include "support/ScreensFixture.h"

namespace fc {

inline void PrintTo(const Colour& c, std::ostream* os) {
  *os << "rgba(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

namespace test {

/// A table without walls for one target at a time: the screens, a score
/// manager, a game manager with a ball template and one run-up point, and
/// an innings in play. Balls are scripted bodies with a tag; contacts are
/// handed to the targets directly (`Touch`) or come from the physics.
///
///   TargetFixture t;
///   t.Innings("T20", 150, 36);
///   auto& two = t.Target<TwoRunScript>();
///   two.OnCollisionEnter(t.Touch(t.Ball("LeftBat")));
class TargetFixture {
 public:
  TargetFixture() {
    ScoreManager::ResetClassState();
    GameManager::ResetClassState();
    Scene& s = screens.scene();
    s.physics().SetGravity({0.0f, 0.0f});
    scoreManager = &s.CreateObject("ScoreManager").AddComponent<ScoreManager>();
    gameManager = &s.CreateObject("GameManager").AddComponent<GameManager>();
    gameManager->ballTemplate = std::make_shared<ObjectTemplate>(ObjectTemplate{"Ball", "Ball", [](GameObject& o) {
      o.AddComponent<Collider>().shape = Collider::Shape::Circle;
      o.AddComponent<Rigidbody>().bullet = true;
    }});
    s.CreateObject("RunupPoint", "Runup").position = {4.0f, -8.0f, 0.0f};
    screens.Frames(1);
  }

  /// An innings in play: the set-up's state, then `bowled` balls counted,
  /// with one ball on the table (none made yet: `Ball` makes it).
  void Innings(const std::string& format, int target, int bowled = 0) {
    gameManager->ResetScoreBoard();
    ScoreManager::currentFormat = format;
    GameManager::currentFormat = format;
    ScoreManager::targetScore = target;
    ScoreManager::targetBalls = format == "ODI" ? 300 : 120;
    GameManager::targetBalls = ScoreManager::targetBalls;
    ScoreManager::ball = bowled;
    ScoreManager::ballsRemain = ScoreManager::targetBalls - bowled;
    scoreManager->wicket = 0;
    scoreManager->wicketRemain = 10;
    GameManager::currentBallAmount = GameManager::startBallAmount - 1;
    GameManager::activeBallsOnPlayfield = 1;
    screens.scene().time().timeScale = 1.0f;
  }

  /// A ball on the table with a body and the tag of the side that hit it.
  GameObject& Ball(const std::string& tag, glm::vec3 at = {0.0f, -1.0f, 0.0f}) {
    GameObject& b = screens.scene().CreateObject("Ball", tag);
    b.position = at;
    b.AddComponent<Collider>().shape = Collider::Shape::Circle;
    b.GetComponent<Collider>()->radius = 0.25f;
    b.AddComponent<Rigidbody>().bullet = true;
    screens.scene().Settle();
    return b;
  }

  /// A target at the origin with a sound, a renderer and text templates on
  /// the fields the kind has (started, so its colour is set).
  template <class T>
  T& Target() {
    GameObject& o = screens.scene().CreateObject("Target");
    o.AddComponent<AudioSource>().clip = "own";
    o.AddComponent<MeshRenderer>().enabled = false;
    Collider& shape = o.AddComponent<Collider>();
    shape.shape = Collider::Shape::Circle;
    shape.radius = 0.5f;
    T& t = o.AddComponent<T>();
    if constexpr (requires { t.FloatingTextTemplate; }) t.FloatingTextTemplate = Floating;
    if constexpr (requires { t.FlashingTextTemplate; }) t.FlashingTextTemplate = Flashing;
    if constexpr (requires { t.FloatingTextCaughtTemplate; }) t.FloatingTextCaughtTemplate = Floating;
    if constexpr (requires { t.FlashingTextBowledTemplate; }) t.FlashingTextBowledTemplate = Flashing;
    screens.Frames(1);
    return t;
  }

  /// The contact of `ball` with a target, as the physics tells it.
  static Collision Touch(GameObject& ball) {
    Collision c;
    c.gameObject = &ball;
    c.collider = ball.GetComponent<Collider>();
    c.rigidbody = ball.GetComponent<Rigidbody>();
    c.point = {ball.position.x, ball.position.y};
    return c;
  }

  /// Texts shown so far, in order of creation.
  std::vector<std::string> Texts() {
    std::vector<std::string> out;
    for (auto& o : screens.scene().objects())
      if (o->name() == "Text" && !o->destroyed())
        if (auto* t = o->GetComponent<Text3D>()) out.push_back(t->text);
    return out;
  }

  int BallsOnTable() {
    int n = 0;
    for (const char* tag : {"Ball", "LeftBat", "RightBat"})
      for (GameObject* b : screens.scene().FindAllWithTag(tag)) n += b->destroyed() ? 0 : 1;
    return n;
  }

  static MeshRenderer& Renderer(Behaviour& target) { return *target.gameObject().GetComponent<MeshRenderer>(); }
  static AudioSource& Sound(Behaviour& target) { return *target.gameObject().GetComponent<AudioSource>(); }

  static TemplateRef TextTemplate() {
    return std::make_shared<ObjectTemplate>(ObjectTemplate{"Text", "", [](GameObject& o) {
      o.AddComponent<Text3D>();
      o.AddComponent<FloatingText>();
    }});
  }

  ScreensFixture screens;
  ScoreManager* scoreManager = nullptr;
  GameManager* gameManager = nullptr;
  TemplateRef Floating = TextTemplate();
  TemplateRef Flashing = TextTemplate();
};

}  // namespace test
}  // namespace fc
