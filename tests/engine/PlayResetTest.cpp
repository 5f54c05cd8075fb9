// Play set back to a known start (`Scene::ResetPlay`): what follows is the
// same as in a scene that never played, whatever the play before left on
// the table, and what was held is held again through timed input.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/PhysicsScenario.h"
#include "support/SceneFixture.h"

namespace fc {
namespace {

using Strings = std::vector<std::string>;

/// A ball over a bat on a hinge, above a floor, on a sloping table.
struct Table {
  test::SceneFixture f;
  SceneObject& floor = test::MakeBox(f.scene(), "floor", {0, -3}, {6, 0.2f});
  SceneObject& bat = test::MakeBat(f.scene(), {-1, 0}, 2.2f, 0.0f, 45.0f);
  SceneObject& ball = test::MakeBall(f.scene(), {0.2f, 2.0f}, 0.25f, 0.4f);
  test::ContactLog& floorLog = floor.Attach<test::ContactLog>();
  Table() {
    f.scene().physics().SetGravity({0, -14});
    f.Frames(1);
  }

  /// The same play from here: the bat swings at the falling ball, half a
  /// frame of game time at a time (so the steps fall unevenly in frames).
  /// One line a frame: the ball's and the bat's place, turn and speed, in
  /// full.
  Strings Play() {
    Strings trace;
    Hinge& hinge = *bat.Find<Hinge>();
    for (int frame = 0; frame < 90; ++frame) {
      hinge.spring.targetAngle = frame >= 20 && frame < 40 ? 45.0f : 0.0f;
      f.scene().Frame(frame % 3 == 0 ? 1.0f / 90.0f : 1.0f / 60.0f);
      const Body& b = *ball.Find<Body>();
      char line[200];
      std::snprintf(line, sizeof line, "%a %a %a %a | %a %a", ball.position.x, ball.position.y, b.velocity().x,
                    b.velocity().y, bat.Find<Body>()->rotation(), bat.Find<Body>()->angularVelocity());
      trace.emplace_back(line);
    }
    return trace;
  }
};

TEST(PlayReset, PlayAfterAResetIsPlayInAFreshScene) {
  Table fresh;
  fresh.f.scene().ResetPlay();
  const Strings expected = fresh.Play();

  // Another table plays first: the ball is hit, then put by hand on the
  // floor to settle there, the bat is left swinging up, and the frames
  // leave game time unstepped.
  Table played;
  played.Play();
  played.ball.Find<Body>()->SetPosition({4.0f, -2.5f});
  played.ball.Find<Body>()->SetVelocity({0.0f, 0.0f});
  played.f.Frames(60);
  played.bat.Find<Hinge>()->spring.targetAngle = 45.0f;
  played.f.scene().Frame(1.0f / 70.0f);
  ASSERT_FALSE(played.floorLog.entries.empty()) << "the ball reached the floor";
  ASSERT_EQ(played.floorLog.whats().back(), "enter:ball") << "and touches it";
  played.f.scene().ResetPlay();
  EXPECT_EQ(played.floorLog.whats().back(), "exit:ball") << "the touch under way ended with the reset";
  EXPECT_NEAR(played.ball.position.y, 2.0f, 1e-6f) << "the ball is back where it was made";
  EXPECT_EQ(played.Play(), expected);
}

TEST(PlayReset, WhatWasHeldIsLetGoAndPressedAgainAtTheFirstStep) {
  struct Counter : Behaviour {
    int resets = 0;
    bool pressedAtInput = false;
    void OnPlayReset() override { ++resets; }
    void OnInput() override { pressedAtInput = scene().input().Pressed("Down"); }
  };
  test::SceneFixture f;
  Input& in = f.scene().input();
  in.SetAxis("LeftBat", 1.0f);
  in.PressKey("Down");
  in.SetMouseButton(0, true);
  SceneObject& shown = f.scene().CreateObject("shown");
  SceneObject& hidden = f.scene().CreateObject("hidden");
  Counter& onShown = shown.Attach<Counter>();
  Counter& onHidden = hidden.Attach<Counter>();
  f.Frames(1);
  hidden.SetShown(false);
  InputEvent later;
  later.at = 5.0;
  later.kind = InputEvent::Kind::Axis;
  later.name = "RightBat";
  later.value = 1.0f;
  in.Queue(later);

  f.scene().ResetPlay();
  EXPECT_EQ(in.Axis("LeftBat"), 0.0f);
  EXPECT_FALSE(in.Held("Down"));
  EXPECT_FALSE(in.Released("Down")) << "let go without a key going up";
  EXPECT_FALSE(in.MouseHeld(0));
  ASSERT_EQ(in.queued().size(), 4u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(in.queued()[i].at, -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(in.queued()[i].press());
  }
  EXPECT_EQ(in.queued()[3].name, "RightBat") << "the player's own input stays queued, after them";
  EXPECT_EQ(onShown.resets, 1);
  EXPECT_EQ(onHidden.resets, 1) << "a hidden object starts afresh too";

  std::vector<std::string> applied;
  f.scene().SetInputWatcher([&](const InputEvent& e, std::uint64_t, bool) { applied.push_back(e.name); });
  f.Frames(1);
  EXPECT_EQ(in.Axis("LeftBat"), 1.0f);
  EXPECT_TRUE(in.Held("Down"));
  EXPECT_TRUE(onShown.pressedAtInput) << "held again at the first step, as a new press";
  EXPECT_EQ(applied, (Strings{"LeftBat", "Down", ""})) << "a record of the timed input holds them";
}

}  // namespace
}  // namespace fc
