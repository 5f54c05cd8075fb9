// The physics library times each part of every world step for a profile the
// game never reads; our stand-ins for its timers (engine/PhysicsTimers.cpp)
// keep the step from reading the clock. If the library's own timers were
// the ones linked, a busy step would show in its profile.
#include <chrono>
#include <thread>

#include <box2d/box2d.h>
#include <gtest/gtest.h>

namespace fc {
namespace {

TEST(PhysicsTimers, TheLibrarysStepsReadNoClock) {
  b2World world(b2Vec2(0.0f, -9.81f));
  b2BodyDef groundDef;
  b2Body* ground = world.CreateBody(&groundDef);
  b2EdgeShape floor;
  floor.SetTwoSided(b2Vec2(-40.0f, 0.0f), b2Vec2(40.0f, 0.0f));
  ground->CreateFixture(&floor, 0.0f);
  // A heap of balls: hundreds of contacts, a step of a millisecond or more
  // on any machine, which the library's timers would measure.
  b2CircleShape ball;
  ball.m_radius = 0.25f;
  for (int i = 0; i < 600; ++i) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(-15.0f + 0.55f * static_cast<float>(i % 55), 0.3f + 0.55f * static_cast<float>(i / 55));
    world.CreateBody(&def)->CreateFixture(&ball, 1.0f);
  }
  float longest = 0.0f;
  for (int step = 0; step < 60; ++step) {
    world.Step(1.0f / 240.0f, 8, 3);
    const b2Profile& p = world.GetProfile();
    longest = std::max(
        {longest, p.step, p.collide, p.solve, p.solveInit, p.solveVelocity, p.solvePosition, p.broadphase, p.solveTOI});
  }
  EXPECT_EQ(longest, 0.0f) << "the library's own timers measured its steps";

  b2Timer timer;
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(timer.GetMilliseconds(), 0.0f) << "a timer read the clock";
}

}  // namespace
}  // namespace fc
