#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Behaviour.h"
#include "engine/PhysicsScenario.h"
#include "support/SceneFixture.h"

namespace fc {
namespace {

using test::ContactLog;
using Strings = std::vector<std::string>;

struct Drop {
  test::SceneFixture f;
  SceneObject& ground = test::MakeBox(f.scene(), "ground", {0, 0}, {3, 0.5f});
  SceneObject& ball = test::MakeBall(f.scene(), {0, 2});
  ContactLog& groundLog = ground.Attach<ContactLog>();
  ContactLog& ballLog = ball.Attach<ContactLog>();
  Drop() { f.scene().physics().SetGravity({0, -10}); }
};

// What a contact asks to follow it runs once every contact of the step has
// been told (the innings is decided there, once, whichever contacts asked),
// and at once when asked outside the physics.
TEST(PhysicsContacts, WhatAContactAsksAfterTheStepRunsWhenAllAreTold) {
  struct Asker : Behaviour {
    std::vector<std::string>* log = nullptr;
    void OnContactBegin(const Contact& c) override {
      const std::string who = object().name();
      log->push_back("enter:" + c.object->name());
      scene().AfterStep([this, who] { log->push_back("after:" + who); });
    }
  };
  test::SceneFixture f;
  f.scene().physics().SetGravity({0, -10});
  SceneObject& ground = test::MakeBox(f.scene(), "ground", {0, 0}, {3, 0.5f});
  SceneObject& ball = test::MakeBall(f.scene(), {0, 2});
  std::vector<std::string> log;
  ground.Attach<Asker>().log = &log;
  ball.Attach<Asker>().log = &log;
  f.Frames(60);
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(Strings(log.begin(), log.begin() + 2), (Strings{"enter:ground", "enter:ball"}));
  EXPECT_EQ(Strings(log.begin() + 2, log.end()), (Strings{"after:ball", "after:ground"}));

  f.scene().AfterStep([&] { log.push_back("outside"); });
  EXPECT_EQ(log.back(), "outside") << "no contacts being told: at once";
}

TEST(PhysicsContacts, ADroppedBallTouchesOnceAndLeavesOnce) {
  Drop d;
  d.f.Frames(60);  // falls about 1.25 units and settles
  EXPECT_EQ(d.ballLog.whats(), Strings{"enter:ground"});
  EXPECT_EQ(d.groundLog.whats(), Strings{"enter:ball"});
  // Each side is told the normal from the other body towards itself.
  EXPECT_NEAR(d.ballLog.entries[0].normal.y, 1.0f, 1e-4f);
  EXPECT_NEAR(d.groundLog.entries[0].normal.y, -1.0f, 1e-4f);

  d.ball.Find<Body>()->Push({0, 0.3f});  // 10 units/s up
  d.f.Frames(30);
  EXPECT_EQ(d.ballLog.whats(), (Strings{"enter:ground", "exit:ground"}));
  EXPECT_EQ(d.groundLog.whats(), (Strings{"enter:ball", "exit:ball"}));
}

TEST(PhysicsContacts, ABouncingBallIsOneEnterAndOneExitPerBounce) {
  test::SceneFixture f;
  f.scene().physics().SetGravity({0, -10});
  test::MakeBox(f.scene(), "ground", {0, 0}, {3, 0.5f});
  SceneObject& ball = test::MakeBall(f.scene(), {0, 3}, 0.25f, 0.9f);
  auto& log = ball.Attach<ContactLog>();
  f.Frames(240);
  ASSERT_GE(log.entries.size(), 4u) << "it bounced at least twice";
  for (std::size_t i = 0; i < log.entries.size(); ++i)
    EXPECT_EQ(log.entries[i].what, i % 2 == 0 ? "enter:ground" : "exit:ground") << "event " << i;
}

TEST(PhysicsContacts, ATriggerTellsBothSidesAndDoesNotStopTheBall) {
  test::SceneFixture f;
  f.scene().physics().SetGravity({0, -10});
  SceneObject& zone = test::MakeBox(f.scene(), "zone", {0, 0}, {2, 0.5f}, true);
  SceneObject& ball = test::MakeBall(f.scene(), {0, 2});
  auto& zoneLog = zone.Attach<ContactLog>();
  auto& ballLog = ball.Attach<ContactLog>();
  f.Frames(60);
  EXPECT_EQ(zoneLog.whats(), (Strings{"sensor-enter:ball", "sensor-exit:ball"}));
  EXPECT_EQ(ballLog.whats(), (Strings{"sensor-enter:zone", "sensor-exit:zone"}));
  EXPECT_LT(ball.position.y, -1.0f) << "a sensor does not collide";
}

TEST(PhysicsContacts, ShapesOfOnePassGroupPassThroughEachOther) {
  struct Case {
    const char* ground;
    const char* ball;
    bool passes;
  };
  for (const Case& c :
       {Case{"bat", "bat", true}, Case{"bat", "guide", false}, Case{"", "bat", false}, Case{"", "", false}}) {
    Drop d;
    d.ground.Find<Shape>()->passGroup = c.ground;
    d.ball.Find<Shape>()->passGroup = c.ball;
    d.f.Frames(60);
    const std::string at = std::string("ground '") + c.ground + "', ball '" + c.ball + "'";
    EXPECT_EQ(d.ballLog.whats().empty(), c.passes) << at;
    EXPECT_EQ(d.ball.position.y < 0.0f, c.passes) << at;
  }
}

TEST(PhysicsContacts, ARemovedBallIsForgottenByWhatItTouched) {
  // Removed in a frame step, after the frame's last physics step: the ball
  // is freed while it still touches the ground.
  struct Remover : Behaviour {
    SceneObject* target = nullptr;
    void OnFrame() override {
      if (target) scene().Remove(*target);
      target = nullptr;
    }
  };
  Drop d;
  auto& remover = d.ground.Attach<Remover>();
  d.f.Frames(60);
  remover.target = &d.ball;
  d.f.Frames(2);
  ASSERT_EQ(d.groundLog.whats(), (Strings{"enter:ball", "exit:(gone)"}))
      << "the ground hears the touch end, with no pointer to the freed ball";
  EXPECT_EQ(d.f.scene().physics().bodyCount(), 1u);
}

TEST(PhysicsContacts, AMarkedBallLeavesAtTheNextStepAndHearsNothing) {
  Drop d;
  d.f.Frames(60);
  d.f.scene().Remove(d.ball);
  d.f.scene().physics().Step(1.0f / 480.0f);  // a step before the frame ends
  std::vector<ContactEvent> events;
  d.f.scene().physics().TakeEvents(events);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, ContactEvent::Kind::CollisionExit);
  EXPECT_EQ(&events[0].contact.ownShape->object(), &d.ground);
  EXPECT_EQ(events[0].contact.object, &d.ball) << "still there until the frame ends";
}

TEST(PhysicsContacts, AHiddenBallEndsItsTouchAndComesBackWhereItWas) {
  Drop d;
  d.f.Frames(60);
  d.ball.SetShown(false);
  d.f.Frames(2);
  EXPECT_EQ(d.groundLog.whats(), (Strings{"enter:ball", "exit:ball"}));
  d.ball.position = {2, 2, 0};
  d.ball.SetShown(true);
  d.f.Frames(60);
  EXPECT_NEAR(d.ball.position.x, 2.0f, 1e-3f);
  EXPECT_EQ(d.groundLog.whats(), (Strings{"enter:ball", "exit:ball", "enter:ball"}));
}

TEST(PhysicsContacts, HandlersMayCreateAndRemoveBodies) {
  // The stumps take the ball and ask for the next one inside the handler.
  struct Taker : Behaviour {
    void OnSensorEnter(const Shape& other) override {
      scene().Remove(other.object());
      test::MakeBall(scene(), {5, 5}, 0.25f, 0.0f, "next");
      ++taken;
    }
    int taken = 0;
  };
  test::SceneFixture f;
  f.scene().physics().SetGravity({0, -10});
  auto& taker = test::MakeBox(f.scene(), "stumps", {0, 0}, {1, 0.5f}, true).Attach<Taker>();
  test::MakeBall(f.scene(), {0, 1.5f});
  f.Frames(40);
  EXPECT_EQ(taker.taken, 1);
  EXPECT_EQ(f.scene().FindByName("ball"), nullptr);
  ASSERT_NE(f.scene().FindByName("next"), nullptr);
  EXPECT_LT(f.scene().FindByName("next")->position.y, 5.0f) << "the new ball falls";
}

// The push of a run target: away from the centre, full next to it, nothing
// at the radius and beyond.
TEST(PhysicsForces, ExplosionFallsOffLinearlyToTheRadius) {
  struct Case {
    float distance;
    float share;  // of the full strength
  };
  const Case cases[] = {{0.01f, 0.998f}, {1.0f, 0.8f}, {2.5f, 0.5f}, {4.0f, 0.2f}, {5.0f, 0.0f}, {7.0f, 0.0f}};
  for (const Case& c : cases) {
    test::SceneFixture f;
    f.scene().physics().SetGravity({0, 0});
    SceneObject& ball = test::MakeBall(f.scene(), {c.distance, 0});
    auto& rb = *ball.Find<Body>();
    f.scene().Settle();
    const float dt = f.scene().physics().fixedTimeStep;
    rb.Blast({0, 0}, 30.0f, 5.0f);
    f.scene().physics().Step(dt);
    const float want = 30.0f * c.share * dt / rb.mass;
    EXPECT_NEAR(rb.velocity().x, want, 1e-3f) << "distance " << c.distance;
    EXPECT_NEAR(rb.velocity().y, 0.0f, 1e-6f);
    f.scene().physics().Step(dt);
    EXPECT_NEAR(rb.velocity().x, want, 1e-3f) << "a force lasts one step only";
  }
}

TEST(PhysicsForces, AnImpulseIsMassTimesVelocity) {
  test::SceneFixture f;
  f.scene().physics().SetGravity({0, 0});
  auto& rb = *test::MakeBall(f.scene(), {0, 0}).Find<Body>();
  rb.Push({0.03f, -0.06f});
  EXPECT_NEAR(rb.velocity().x, 1.0f, 1e-5f);
  EXPECT_NEAR(rb.velocity().y, -2.0f, 1e-5f);
}

TEST(PhysicsWorldSteps, TimeScaleZeroTakesNoStep) {
  test::SceneFixture f;
  f.scene().physics().SetGravity({0, -10});
  SceneObject& ball = test::MakeBall(f.scene(), {0, 0});
  f.Frames(1);
  const float y = ball.position.y;
  f.scene().clock().scale = 0.0f;
  f.Frames(10);
  EXPECT_EQ(ball.position.y, y);
  f.scene().clock().scale = 1.0f;
  f.Frames(1);
  EXPECT_LT(ball.position.y, y);
}

TEST(PhysicsWorldSteps, ABodyAddedAfterItsColliderTakesTheColliderAlong) {
  test::SceneFixture f;
  f.scene().physics().SetGravity({0, -10});
  SceneObject& o = f.scene().CreateObject("late");
  o.Attach<Shape>().form = Shape::Form::Circle;
  f.scene().Settle();  // the shape is made on a static body of its own
  o.Attach<Body>();
  f.Frames(30);
  EXPECT_LT(o.position.y, -1.0f) << "it falls as one dynamic body";
  EXPECT_EQ(f.scene().physics().bodyCount(), 1u);
}

// Between two steps of a frame only what is told a contact runs: what it
// changes (a hand move, a body's field) reaches the very next step, and is
// not overwritten by where the step left the body.
TEST(PhysicsWorldSteps, WhatAContactHandlerChangesReachesTheNextStep) {
  struct Mover : Behaviour {
    SceneObject* ball = nullptr;
    void OnContactBegin(const Contact&) override {
      ball->position.x = 10.0f;
      ball->position.y = 10.0f;
      ball->Find<Body>()->gravityScale = 0.0f;
      ball->Find<Body>()->SetVelocity({0.0f, 0.0f});
    }
  };
  Drop d;
  d.ground.Attach<Mover>().ball = &d.ball;
  d.f.Frames(60);
  ASSERT_FALSE(d.groundLog.entries.empty()) << "the ball touched the ground";
  EXPECT_NEAR(d.ball.position.x, 10.0f, 1e-6f);
  EXPECT_NEAR(d.ball.position.y, 10.0f, 1e-6f) << "moved at the contact's step and held there, no gravity";
  EXPECT_NEAR(d.ball.Find<Body>()->position().y, 10.0f, 1e-6f);
}

TEST(PhysicsWorldSteps, MovingAnObjectByHandMovesItsBody) {
  test::SceneFixture f;
  f.scene().physics().SetGravity({0, 0});
  SceneObject& ball = test::MakeBall(f.scene(), {0, 0});
  f.Frames(1);
  ball.position.x = 3.0f;
  f.Frames(1);
  EXPECT_NEAR(ball.Find<Body>()->position().x, 3.0f, 1e-6f);
}

}  // namespace
}  // namespace fc
