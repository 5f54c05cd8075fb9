/*
 * Checks bats that turn on a limited hinge: which input presses them, at which physics step they
 * begin to move, and what a touch does to the ball's tag and the bat's sound. AddBat builds a bat
 * with its spring off, and the behaviour sets the spring once it runs, so a frame has to pass
 * before the spring is read. Pressed and released show as the spring's target angle, 45 or 0, and
 * the physics then swings the bat towards it.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/SoundSource.h"
#include "engine/Input.h"
#include "engine/Ui.h"
#include "engine/PhysicsScenario.h"
#include "playfield/AxisFlipperBat.h"
#include "playfield/ButtonFlipperBat.h"
#include "support/SceneFixture.h"

namespace fc {
namespace {

/// A bat lying flat from (0, 0) to (2.2, 0) on its hinge, limits [0, 45],
/// with its sound; no spring until the behaviour starts.
template <class Kind>
Kind& AddBat(Scene& s) {
  SceneObject& o = test::MakeBat(s, {0, 0}, 2.2f, 0.0f, 45.0f);
  // The drive is switched off here so that a test which finds it on knows the behaviour did it.
  o.Find<Hinge>()->driven = false;
  o.Attach<SoundSource>().clip = "bat";
  return o.Attach<Kind>();
}

TEST(FlipperBat, OnlyAnAxisOfExactlyOnePressesTheBat) {
  struct Case {
    float axis;
    float target;
  };
  // 0.99 is just short of a press, and -1 shows that the sign counts as well as the size.
  const Case cases[] = {{0.99f, 0.0f}, {1.0f, 45.0f}, {-1.0f, 0.0f}, {0.0f, 0.0f}};
  for (const Case& c : cases) {
    test::SceneFixture f;
    auto& bat = AddBat<LeftFlipperBatScript>(f.scene());
    bat.inputName = AxisName::LeftBat;
    f.scene().input().SetAxis(AxisName::LeftBat, c.axis);
    f.Frames(1);
    auto& hinge = *bat.object().Find<Hinge>();
    EXPECT_TRUE(hinge.driven);
    EXPECT_TRUE(hinge.limited);
    EXPECT_EQ(hinge.spring.strength, 10000.0f);
    EXPECT_EQ(hinge.spring.damping, 150.0f);
    EXPECT_EQ(hinge.spring.targetAngle, c.target) << "axis " << c.axis;
    // The target angle is set within one frame, but the bat needs time to get there: 20 more
    // frames, a third of a second, bring it within a degree.
    f.Frames(20);
    EXPECT_NEAR(hinge.angle(), c.target, 1.0f) << "axis " << c.axis << ": the bat swings there";
    EXPECT_EQ(bat.object().Find<SoundSource>()->playCount(), 0) << "an axis bat swings silently";
  }
}

TEST(FlipperBat, AButtonHoldsTheBatAndRestartsTheSoundEveryFrame) {
  test::SceneFixture f;
  auto& bat = AddBat<RFBatButtonScript>(f.scene());
  auto& hinge = *bat.object().Find<Hinge>();
  auto& audio = *bat.object().Find<SoundSource>();
  f.Frames(1);
  EXPECT_EQ(hinge.spring.targetAngle, 0.0f);

  // One call holds the bat until the release. The first frame and the two held ones restart the
  // sound once each, 1 + 2 = 3, and the count stays at 3 through the three frames after the
  // release.
  bat.FlipperBatButtonPressed();
  f.Frames(1);
  EXPECT_EQ(hinge.spring.targetAngle, 45.0f);
  f.Frames(2);
  EXPECT_EQ(audio.playCount(), 3) << "one restart a frame while held";

  bat.FlipperBatButtonReleased();
  f.Frames(1);
  EXPECT_EQ(hinge.spring.targetAngle, 0.0f);
  f.Frames(2);
  EXPECT_EQ(audio.playCount(), 3);
}

// A press that happened in the middle of a frame moves the bat from the
// physics step it fell in, not from the next frame: for an axis and for an
// on-screen button, at several places in the frame.
TEST(FlipperBat, ATimedPressMovesTheHingeAtItsOwnStep) {
  for (const bool byButton : {false, true}) {
    for (const double place : {0.1, 0.5, 0.93}) {
      test::SceneFixture f;
      FlipperBat* bat = nullptr;
      if (byButton) {
        auto& b = AddBat<LFBatButtonScript>(f.scene());
        // The event queued below carries this widget's name, so a button press reaches the bat
        // through these callbacks, as one on the screen would.
        Widget& w = f.ui().Add("leftBatButton", WidgetKind::Button);
        w.onPress = [&b] { b.FlipperBatButtonPressed(); };
        w.onRelease = [&b] { b.FlipperBatButtonReleased(); };
        bat = &b;
      } else {
        auto& b = AddBat<LeftFlipperBatScript>(f.scene());
        b.inputName = AxisName::LeftBat;
        bat = &b;
      }
      f.Frames(2);
      const Hinge& hinge = *bat->object().Find<Hinge>();
      const double frame = 1.0 / 60.0, step = f.scene().physics().fixedTimeStep;
      InputEvent press;
      // The press is stamped in real time, ahead of the current moment: a place of 0.5 puts it 8.3
      // ms into the coming frame of 16.7 ms.
      press.at = f.scene().clock().realSeconds() + place * frame;
      press.kind = byButton ? InputEvent::Kind::Control : InputEvent::Kind::Axis;
      press.name = byButton ? "leftBatButton" : AxisName::LeftBat;
      press.value = 1.0f;
      f.scene().input().Queue(press);
      const double pressedAt = f.scene().clock().gameSeconds() + place * frame;  // game time (scale 1)
      double turnedAt = -1.0;  // game time at which the step that first turned it began
      const Clock& clock = f.scene().clock();
      // The step's start is counted from the start of the frame, while the game clock already
      // stands at the frame's end, so the frame's length is taken off first. With the clock at
      // 0.0500, a frame of 0.0167 and a step at 0.0040, the step began at 0.0373. Only the first
      // step that finds the hinge turning faster than 1 is kept.
      f.scene().SetStepWatcher([&](double stepStart) {
        if (turnedAt < 0.0 && hinge.velocity() > 1.0f)
          turnedAt = clock.gameSeconds() - clock.frameSeconds() + stepStart;
      });
      f.Frames(2);  // a press late in a frame may fall after its last step
      SCOPED_TRACE(std::string(byButton ? "button" : "axis") + " pressed at " + std::to_string(place) + " of a frame");
      ASSERT_GE(turnedAt, 0.0) << "the bat turned";
      EXPECT_GE(turnedAt, pressedAt - 1e-6) << "not before the press";
      // Steps begin one fixed step apart, so the first one at or after the press begins less than
      // a step later.
      EXPECT_LT(turnedAt, pressedAt + step) << "at the first step at or after it";
      EXPECT_LE(f.scene().pressLatency().Summarise().max, step + 1e-6);
      EXPECT_EQ(f.scene().pressLatency().Summarise().count, 1u);
    }
  }
}

// A ball with a tag dropped on each kind of bat: the tag it leaves with and
// whether the bat sounded.
TEST(FlipperBat, ATouchMarksTheBallByTheBatsKind) {
  using Make = std::function<FlipperBat&(Scene&)>;
  struct Case {
    const char* kind;
    Make make;
    const char* tagBefore;
    const char* tagAfter;
    bool sounds;
  };
  // The return type must be written out: without it the lambda would return the bat by value,
  // which cannot serve as a FlipperBat reference.
  const Make left = [](Scene& s) -> FlipperBat& { return AddBat<LeftFlipperBatScript>(s); };
  const Make right = [](Scene& s) -> FlipperBat& { return AddBat<RightFlipperBatScript>(s); };
  const Make plain = [](Scene& s) -> FlipperBat& { return AddBat<FlipperBatScript>(s); };
  const Make leftButton = [](Scene& s) -> FlipperBat& { return AddBat<LFBatButtonScript>(s); };
  const Make rightButton = [](Scene& s) -> FlipperBat& { return AddBat<RFBatButtonScript>(s); };
  const Make plainButton = [](Scene& s) -> FlipperBat& { return AddBat<FlipperBatButtonScript>(s); };
  // In these rows a left or right bat puts its own tag on the ball and sounds, even when a left
  // bat meets a ball already tagged LeftBat. A plain bat leaves the tag alone and sounds only for
  // a ball still tagged Ball. An Untagged ball gets neither a tag nor a sound.
  const Case cases[] = {
      {"left", left, "RightBat", "LeftBat", true},
      {"left", left, "Ball", "LeftBat", true},
      {"left", left, "LeftBat", "LeftBat", true},
      {"right", right, "LeftBat", "RightBat", true},
      {"right", right, "Ball", "RightBat", true},
      {"plain", plain, "LeftBat", "LeftBat", false},
      {"plain", plain, "Ball", "Ball", true},
      {"left button", leftButton, "RightBat", "LeftBat", true},
      {"right button", rightButton, "LeftBat", "RightBat", true},
      {"plain button", plainButton, "RightBat", "RightBat", false},
      {"left", left, "Untagged", "Untagged", false},
  };
  for (const Case& c : cases) {
    test::SceneFixture f;
    f.scene().physics().SetGravity({0, -10});
    FlipperBat& bat = c.make(f.scene());
    SceneObject& ball = test::MakeBall(f.scene(), {1.0f, 1.0f});
    ball.SetTag(c.tagBefore);
    // In 30 frames, half a second, a free fall at 10 covers 1.25 units, more than the 1 unit
    // between the ball's centre and the bat's line, so the ball does reach the bat.
    f.Frames(30);
    SCOPED_TRACE(std::string(c.kind) + " bat, ball " + c.tagBefore);
    EXPECT_EQ(ball.tag(), c.tagAfter);
    // Only whether the bat sounded is compared, since a bouncing ball may touch it more than once.
    EXPECT_EQ(bat.object().Find<SoundSource>()->playCount() > 0, c.sounds);
  }
}

}  // namespace
}  // namespace fc
