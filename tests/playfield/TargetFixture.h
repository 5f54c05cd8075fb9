#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/SoundSource.h"
#include "engine/Shape.h"
#include "engine/Contact.h"
#include "engine/Look.h"
#include "engine/ObjectTemplate.h"
#include "engine/Body.h"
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
///   two.OnContactBegin(t.Touch(t.Ball("LeftBat")));
class TargetFixture {
 public:
  TargetFixture() {
    Scene& s = screens.scene();
    s.physics().SetGravity({0.0f, 0.0f});
    scoreManager = &s.CreateObject("ScoreManager").Attach<ScoreManager>();
    gameManager = &s.CreateObject("GameManager").Attach<GameManager>();
    gameManager->ballTemplate = std::make_shared<ObjectTemplate>(
        ObjectTemplate{"Ball", "Ball", [](SceneObject& o) {
                         o.Attach<Shape>().form = Shape::Form::Circle;
                         o.Attach<Body>().bullet = true;
                       }});
    s.CreateObject("RunupPoint", "Runup").position = {4.0f, -8.0f, 0.0f};
    screens.Frames(1);
  }

  /// An innings in play: the set-up's state, then `bowled` balls counted,
  /// with one ball on the table (none made yet: `Ball` makes it).
  void Innings(const std::string& format, int target, int bowled = 0) {
    gameManager->ResetScoreBoard();
    MatchState& m = match();
    m.currentFormat = format;
    m.targetScore = target;
    m.targetBalls = format == "ODI" ? 300 : 120;
    m.ball = bowled;
    m.ballsRemain = m.targetBalls - bowled;
    scoreManager->wicket = 0;
    scoreManager->wicketRemain = 10;
    m.currentBallAmount = m.startBallAmount - 1;
    m.activeBallsOnPlayfield = 1;
    screens.scene().clock().scale = 1.0f;
  }

  MatchState& match() { return MatchState::Of(screens.scene()); }

  /// A ball on the table with a body and the tag of the side that hit it.
  SceneObject& Ball(const std::string& tag, glm::vec3 at = {0.0f, -1.0f, 0.0f}) {
    SceneObject& b = screens.scene().CreateObject("Ball", tag);
    b.position = at;
    b.Attach<Shape>().form = Shape::Form::Circle;
    b.Find<Shape>()->radius = 0.25f;
    b.Attach<Body>().bullet = true;
    screens.scene().Settle();
    return b;
  }

  /// A target at the origin with a sound, a renderer and text templates on
  /// the fields the kind has (started, so its colour is set).
  template <class T>
  T& Target() {
    SceneObject& o = screens.scene().CreateObject("Target");
    o.Attach<SoundSource>().clip = "own";
    o.Attach<Look>().enabled = false;
    Shape& shape = o.Attach<Shape>();
    shape.form = Shape::Form::Circle;
    shape.radius = 0.5f;
    T& t = o.Attach<T>();
    if constexpr (requires { t.FloatingTextTemplate; }) t.FloatingTextTemplate = Floating;
    if constexpr (requires { t.FlashingTextTemplate; }) t.FlashingTextTemplate = Flashing;
    if constexpr (requires { t.FloatingTextCaughtTemplate; }) t.FloatingTextCaughtTemplate = Floating;
    if constexpr (requires { t.FlashingTextBowledTemplate; }) t.FlashingTextBowledTemplate = Flashing;
    screens.Frames(1);
    return t;
  }

  /// The contact of `ball` with a target, as the physics tells it.
  static Contact Touch(SceneObject& ball) {
    Contact c;
    c.object = &ball;
    c.shape = ball.Find<Shape>();
    c.body = ball.Find<Body>();
    c.point = {ball.position.x, ball.position.y};
    return c;
  }

  /// Texts shown so far, in order of creation.
  std::vector<std::string> Texts() {
    std::vector<std::string> out;
    for (auto& o : screens.scene().objects())
      if (o->name() == "Text" && !o->removed())
        if (auto* t = o->Find<Text3D>()) out.push_back(t->text);
    return out;
  }

  int BallsOnTable() {
    int n = 0;
    for (const char* tag : {"Ball", "LeftBat", "RightBat"})
      for (SceneObject* b : screens.scene().AllTagged(tag)) n += b->removed() ? 0 : 1;
    return n;
  }

  static Look& Renderer(Behaviour& target) { return *target.object().Find<Look>(); }
  static SoundSource& Sound(Behaviour& target) { return *target.object().Find<SoundSource>(); }

  static TemplateRef TextTemplate() {
    return std::make_shared<ObjectTemplate>(ObjectTemplate{"Text", "", [](SceneObject& o) {
                                                             o.Attach<Text3D>();
                                                             o.Attach<FloatingText>();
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
