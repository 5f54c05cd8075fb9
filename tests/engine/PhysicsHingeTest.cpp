#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/PhysicsScenario.h"
#include "support/SceneFixture.h"

namespace fc {
namespace {

constexpr float kPi = 3.14159265f;

TEST(PhysicsHinge, TheSpringSettlesOnItsTargetWithinTheLimits) {
  struct Case {
    float target;
    float axis;
    float settles;  // the angle it ends at
  };
  const Case cases[] = {
      {45, +1, 45}, {0, +1, 0}, {20, +1, 20}, {90, +1, 45}, {-30, +1, 0}, {45, -1, 45}, {-30, -1, 0},
  };
  for (const Case& c : cases) {
    test::SceneFixture f;
    SceneObject& bat = test::MakeBat(f.scene(), {0, 0}, 2.2f, 0.0f, 45.0f, c.axis);
    auto& hinge = *bat.Find<Hinge>();
    hinge.spring.targetAngle = c.target;
    f.Frames(30);
    EXPECT_NEAR(hinge.angle(), c.settles, 1.0f) << "target " << c.target << " axis " << c.axis;
    // The sense of `axis`: +1 turns counter-clockwise seen from above.
    const float bodyDegrees = bat.Find<Body>()->rotation() * 180.0f / kPi;
    EXPECT_NEAR(bodyDegrees, c.axis * c.settles, 1.0f);
  }
}

TEST(PhysicsHinge, TheGameSpringSwingsABatOverLikeAFlipper) {
  test::SceneFixture f;
  SceneObject& bat = test::MakeBat(f.scene(), {0, 0}, 2.2f, 0.0f, 45.0f);
  auto& hinge = *bat.Find<Hinge>();
  f.Frames(2);
  hinge.spring.targetAngle = 45.0f;
  f.Frames(5);  // a twelfth of a second
  EXPECT_GT(hinge.angle(), 40.0f);
  hinge.spring.targetAngle = 0.0f;
  f.Frames(5);
  EXPECT_LT(hinge.angle(), 5.0f) << "the same spring swings it back";
}

TEST(PhysicsHinge, AHingeOnAMovingBodyTurnsWithIt) {
  test::SceneFixture f;
  f.scene().physics().SetGravity({0, 0});
  SceneObject& base = test::MakeBall(f.scene(), {0, 0}, 0.5f, 0.0f, "base");
  SceneObject& bat = test::MakeBat(f.scene(), {0, 0}, 2.0f, -10.0f, 10.0f);
  bat.Find<Hinge>()->joinedTo = &base;
  f.Frames(1);
  base.Find<Body>()->SetVelocity({1, 0});
  f.Frames(60);
  EXPECT_NEAR(bat.position.x, base.position.x, 0.05f) << "the pivot stays on the base";
}

// A ball at the table's top speed, fired at a bat while it swings up into
// it, never passes through: every step it stays on the side it came from.
TEST(PhysicsHinge, NothingTunnelsThroughASwingingBat) {
  constexpr float kLength = 2.2f;
  constexpr float kSpeed = 120.0f;  // above the fastest launch on the tables
  const float rest = -25.0f * kPi / 180.0f;
  int shots = 0, hits = 0;
  for (int along = 0; along < 12; ++along) {
    for (int delay = 0; delay < 8; ++delay) {
      for (float slant : {0.0f, 0.5f}) {
        test::SceneFixture f;
        f.scene().physics().SetGravity({0, -14});
        SceneObject& bat = test::MakeBat(f.scene(), {0, 0}, kLength, 0.0f, 45.0f);
        bat.rotation = glm::angleAxis(rest, glm::vec3(0, 0, 1));
        auto& hinge = *bat.Find<Hinge>();
        const float x = 0.3f + along * (kLength - 0.5f) / 11.0f;
        const glm::vec2 aim(x * std::cos(rest), x * std::sin(rest));
        const glm::vec2 dir = glm::normalize(glm::vec2(slant, -1.0f));
        SceneObject& ball = test::MakeBall(f.scene(), aim - dir * 3.0f);
        f.scene().Settle();
        ball.Find<Body>()->SetVelocity(dir * kSpeed);
        PhysicsWorld& w = f.scene().physics();
        bool touched = false;
        std::vector<ContactEvent> events;
        for (int step = 0; step < 160; ++step) {
          if (step == delay * 2) hinge.spring.targetAngle = 45.0f;
          w.Step(w.fixedTimeStep);
          w.TakeEvents(events);
          touched = touched || !events.empty();
          // The ball in the bat's own frame: x along it, y across it.
          const float a = bat.Find<Body>()->rotation();
          const glm::vec2 d = glm::vec2(ball.position) - glm::vec2(bat.position);
          const float lx = d.x * std::cos(a) + d.y * std::sin(a);
          const float ly = -d.x * std::sin(a) + d.y * std::cos(a);
          if (lx > 0.2f && lx < kLength - 0.2f) {
            ASSERT_GT(ly, 0.0f) << "through the bat: along " << x << " delay " << delay << " slant " << slant
                                << " step " << step;
          }
        }
        ++shots;
        hits += touched ? 1 : 0;
      }
    }
  }
  EXPECT_EQ(hits, shots) << "every shot met the bat";
}

}  // namespace
}  // namespace fc
