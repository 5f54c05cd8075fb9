#include <gtest/gtest.h>

#include "engine/SoundSource.h"
#include "engine/Input.h"
#include "engine/PhysicsScenario.h"
#include "playfield/Bot.h"
#include "playfield/PlungerBowlScript.h"
#include "support/SceneFixture.h"

namespace fc {
namespace {

/// Reads the ball's speed up the table at its place in the frame step.
struct SpeedProbe : Behaviour {
  SceneObject* ball = nullptr;
  float vy = 0.0f;
  void OnFrame() override {
    if (ball) vy = ball->Find<Body>()->velocity().y;
  }
};

/// A bowler block at the bottom with a heavy ball dropped on it from just
/// above: heavy, so a kick of the desc's powers barely lifts it and the
/// touch goes on.
template <class Bowler>
struct BowlerTable {
  explicit BowlerTable(float ballMass = 100.0f) {
    f.scene().physics().SetGravity({0, -20});
    block.Attach<SoundSource>().clip = "bowler";
    ball.Find<Body>()->mass = ballMass;
    early.ball = late.ball = &ball;
  }
  /// Frames until the ball has come to the bowler.
  void Arrive() {
    for (int i = 0; i < 60 && !bowler.ballReady(); ++i) f.Frames(1);
    ASSERT_TRUE(bowler.ballReady());
  }
  test::SceneFixture f;
  // Probes before and after the bowler in the frame step: the difference
  // of their readings is the kick of that frame alone.
  SpeedProbe& early = f.scene().CreateObject("early").Attach<SpeedProbe>();
  SceneObject& block = test::MakeBox(f.scene(), "bowler", {0, 0}, {0.5f, 0.5f});
  Bowler& bowler = block.Attach<Bowler>();
  SceneObject& ball = test::MakeBall(f.scene(), {0, 1.0f});
  SpeedProbe& late = f.scene().CreateObject("late").Attach<SpeedProbe>();
  Input& input = f.scene().input();
};

TEST(PlungerBowl, ABallArrivingWhileTheKeyIsHeldChargesFromZero) {
  BowlerTable<PlungerBowlScript> t(0.05f);
  t.input.PressKey(KeyName::Down);
  t.f.Frames(5);
  EXPECT_EQ(t.bowler.power, 0.0f) << "nothing to charge yet";
  t.Arrive();
  const float atTouch = t.bowler.power;
  EXPECT_LE(atTouch, 1.0f / 60.0f) << "the touch reset the charge";
  t.f.Frames(30);
  EXPECT_NEAR(t.bowler.power, atTouch + 0.5f, 1e-4f);
  const float fired = t.bowler.power;
  t.input.ReleaseKey(KeyName::Down);
  t.f.Frames(1);
  // The normal points from the ball into the plunger: the ball goes up.
  EXPECT_NEAR(t.ball.Find<Body>()->velocity().y, fired / 0.05f, 0.5f);
  t.f.Frames(30);
  EXPECT_FALSE(t.bowler.ballReady());
  EXPECT_GT(t.ball.position.y, 2.0f);
}

TEST(PlungerBowl, HoldingLongStopsJustAboveMaxPower) {
  BowlerTable<PlungerBowlScript> t;
  t.Arrive();
  t.input.PressKey(KeyName::Down);
  t.f.Frames(300);
  EXPECT_GT(t.bowler.power, t.bowler.maxPower);
  EXPECT_LE(t.bowler.power, t.bowler.maxPower + t.bowler.powerCountPerTick / 60.0f + 1e-5f);
}

TEST(PlungerBowl, AWeakLaunchKeepsTheChargeAndChargesOn) {
  BowlerTable<PlungerBowlScript> t;
  t.Arrive();
  t.input.PressKey(KeyName::Down);
  t.f.Frames(6);
  t.input.ReleaseKey(KeyName::Down);
  t.f.Frames(2);
  ASSERT_TRUE(t.bowler.ballReady()) << "too weak to lift the ball off";
  const float kept = t.bowler.power;
  EXPECT_NEAR(kept, 0.1f, 1e-4f);
  t.input.PressKey(KeyName::Down);
  t.f.Frames(12);
  EXPECT_NEAR(t.bowler.power, kept + 0.2f, 1e-4f);
}

// Releases while the game was stopped each pushed the resting ball, and
// the pushes piled up into one launch at twice the speed on resume.
TEST(PlungerBowl, NeitherChargesNorFiresWhileTheGameIsStopped) {
  BowlerTable<PlungerBowlScript> t;
  t.Arrive();
  t.input.PressKey(KeyName::Down);
  t.f.Frames(6);
  const float charged = t.bowler.power;
  const float vy = t.ball.Find<Body>()->velocity().y;
  t.f.scene().clock().scale = 0.0f;
  for (int i = 0; i < 2; ++i) {
    t.input.ReleaseKey(KeyName::Down);
    t.f.Frames(1);
    t.input.PressKey(KeyName::Down);
    t.f.Frames(30);
  }
  t.input.ReleaseKey(KeyName::Down);
  t.f.Frames(1);
  EXPECT_EQ(t.ball.Find<Body>()->velocity().y, vy) << "no push piled up for the resume";
  EXPECT_EQ(t.bowler.power, charged);
  t.f.scene().clock().scale = 1.0f;
  t.f.Frames(10);
  EXPECT_TRUE(t.bowler.ballReady()) << "still resting, with its charge, for the next release";
}

TEST(PlungerBowl, AReleaseWithNoBallDoesNothing) {
  BowlerTable<PlungerBowlScript> t;
  t.input.PressKey(KeyName::Down);
  t.f.Frames(1);
  t.input.ReleaseKey(KeyName::Down);
  t.f.Frames(1);
  EXPECT_EQ(t.bowler.power, 0.0f);
  EXPECT_LT(t.ball.Find<Body>()->velocity().y, 0.0f) << "still falling";
}

TEST(Bot, KicksInEveryFrameOfTheTouchAndRestartsItsSound) {
  BowlerTable<Bot> t;
  t.Arrive();
  auto& audio = *t.block.Find<SoundSource>();
  const long playsAtArrival = audio.playCount();
  EXPECT_GE(playsAtArrival, 2) << "one on the touch, one with the first kick";
  const float mass = t.ball.Find<Body>()->mass;
  for (int frame = 0; frame < 3; ++frame) {
    t.f.Frames(1);
    const float kick = t.bowler.powerAI;
    EXPECT_GE(kick, 0.5f);
    EXPECT_LE(kick, 1.0f);
    EXPECT_GE(t.bowler.powerCountPerTickAI, 0.25f);
    EXPECT_LE(t.bowler.powerCountPerTickAI, 0.5f);
    EXPECT_NEAR(t.late.vy - t.early.vy, kick / mass, 1e-6f) << "frame " << frame;
  }
  EXPECT_EQ(audio.playCount(), playsAtArrival + 3);
  EXPECT_TRUE(t.bowler.ballReady());
}

TEST(Bot, DoesNotKickWhileTheGameIsStopped) {
  BowlerTable<Bot> t;
  t.Arrive();
  auto& audio = *t.block.Find<SoundSource>();
  const long plays = audio.playCount();
  const float vy = t.ball.Find<Body>()->velocity().y;
  t.f.scene().clock().scale = 0.0f;
  t.f.Frames(120);
  EXPECT_EQ(audio.playCount(), plays);
  EXPECT_EQ(t.ball.Find<Body>()->velocity().y, vy) << "no kicks piled up for the resume";
}

TEST(Bot, ForgetsABallRemovedWhileItRests) {
  BowlerTable<Bot> t;
  t.Arrive();
  struct Remover : Behaviour {
    SceneObject* target = nullptr;
    void OnFrame() override {
      if (target) scene().Remove(*target);
      target = nullptr;
    }
  };
  t.early.ball = t.late.ball = nullptr;
  t.f.scene().CreateObject("remover").Attach<Remover>().target = &t.ball;
  t.f.Frames(3);
  EXPECT_FALSE(t.bowler.ballReady());
  const long plays = t.block.Find<SoundSource>()->playCount();
  t.f.Frames(3);
  EXPECT_EQ(t.block.Find<SoundSource>()->playCount(), plays);
}

}  // namespace
}  // namespace fc
