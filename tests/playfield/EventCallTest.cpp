/*
 * Checks the short calls, such as "FOUR!" or "Dot ball", that events on the table put up, and the
 * palette that colours them. Each event case sets up an innings, makes a ball and a target, and
 * hands the contact or sensor entry over directly; the calls are then read apart from the target's
 * own texts. The innings must be set before the event, because the balls already bowled can change
 * the outcome. Other tests cover how long a call stays and the time a hit leaves on the target's
 * renderer.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ValuePalette.h"
#include "playfield/BallRescue.h"
#include "playfield/BumperHatScript.h"
#include "playfield/CatchPowerPlayScript.h"
#include "playfield/CatchScript.h"
#include "playfield/DotScript.h"
#include "playfield/EventCall.h"
#include "playfield/FourRunScript.h"
#include "playfield/OneRunScript.h"
#include "playfield/SixRunScript.h"
#include "playfield/StumpsScript.h"
#include "playfield/TwoRunScript.h"
#include "playfield/WideBallScript.h"
#include "TargetFixture.h"

namespace fc {
namespace {

using test::TargetFixture;

/// The calls shown so far (they stand beside the targets' own texts).
std::vector<std::string> Calls(TargetFixture& t) {
  std::vector<std::string> out;
  // The call flag on the text tells a call from a target's own text. Removed objects can still be
  // in the list, so they are skipped and an ended call is not counted.
  for (auto& o : t.screens.scene().objects())
    if (auto* text = o->Find<Text3D>(); text && text->call && !o->removed()) out.push_back(text->text);
  return out;
}

// One row of the event table. The target is made inside happen, which runs after the innings is
// set up and the ball is on the table.
struct CallCase {
  const char* event;
  int bowled;  // balls bowled before it, for the power plays
  int target;
  std::function<void(TargetFixture&, SceneObject& ball)> happen;
  const char* call;
  std::vector<std::string> texts;  // the target's own texts stay as they were
};

// Builds the happen step for a target that answers a contact: it makes the target, fills its
// fields through set and reports the touch without waiting for the physics. The closure holds its
// own copy of set, since it runs long after this function has returned.
template <class T>
std::function<void(TargetFixture&, SceneObject&)> Touches(std::function<void(T&)> set) {
  return [set](TargetFixture& t, SceneObject& ball) {
    T& target = t.Target<T>();
    set(target);
    target.OnContactBegin(t.Touch(ball));
  };
}

// The same for targets that answer a sensor. They are given the ball's shape alone, and it is
// dereferenced unchecked, so the ball must have a Shape; the fixture's Ball attaches one.
template <class T>
std::function<void(TargetFixture&, SceneObject&)> Enters(std::function<void(T&)> set) {
  return [set](TargetFixture& t, SceneObject& ball) {
    T& target = t.Target<T>();
    set(target);
    target.OnSensorEnter(*ball.Find<Shape>());
  };
}

TEST(EventCallTest, EachEventGivesItsCallBesideItsOwnTexts) {
  // The two rows for TwoRunScript set the same field and differ only in the balls bowled: after 50
  // the call is "2 RUNS", after 10 it is "FOUR!" with the text "Power 4". The call thus follows
  // the state of the innings and not just the kind of target.
  const CallCase cases[] = {
      {"one", 0, 150, Touches<OneRunScript>([](auto& x) { x.score = 1, x.ball = 1; }), "1 RUN", {"1"}},
      {"two after the power play", 50, 150, Touches<TwoRunScript>([](auto& x) { x.ball = 1; }), "2 RUNS", {"2"}},
      {"two in the power play", 10, 150, Touches<TwoRunScript>([](auto& x) { x.ball = 1; }), "FOUR!", {"Power 4"}},
      {"four",
       0,
       150,
       Touches<FourRunScript>([](auto& x) { x.score = 4, x.ball = 1, x.displayFour = "Four"; }),
       "FOUR!",
       {"4", "Four"}},
      {"six",
       0,
       150,
       Touches<SixRunScript>([](auto& x) { x.score = 6, x.ball = 1, x.displaySix = "Six"; }),
       "SIX!",
       {"6", "Six"}},
      {"dot", 0, 150, Touches<DotScript>([](auto& x) { x.score = 0, x.ball = 1; }), "Dot ball", {"0"}},
      {"bumper", 0, 150, Touches<BumperHatScript>([](auto& x) { x.score = 0, x.ball = 1; }), "Dot ball", {"0"}},
      {"wide", 0, 150, Touches<WideBallScript>([](auto& x) { x.score = 1, x.wideball = "Wide"; }), "Wide", {"Wide"}},
      {"bowled",
       0,
       150,
       Enters<StumpsScript>([](auto& x) { x.wicket = 1, x.ball = 1, x.howout = "Bowled!"; }),
       "OUT \xE2\x80\x94 Bowled",
       {"Bowled!"}},
      {"caught in the zone",
       0,
       150,
       Enters<CatchScript>([](auto& x) { x.wicket = 1, x.ball = 1, x.howout = "Caught!"; }),
       "OUT \xE2\x80\x94 Caught",
       {"Caught!"}},
      {"caught by the target",
       0,
       150,
       Touches<CatchPowerPlayScript>([](auto& x) { x.wicket = 1, x.ball = 1, x.howout = "Caught!"; }),
       "OUT \xE2\x80\x94 Caught",
       {"Caught!"}},
      {"dropped", 95, 250, Touches<CatchPowerPlayScript>([](auto& x) { x.ball = 1; }), "Dropped", {"Dropped 2"}},
      {"dead ball",
       0,
       150,
       [](TargetFixture& t, SceneObject& ball) {
         // A dead ball involves no target: the behaviour sits on the ball itself, so this row has
         // its own step in place of Touches or Enters.
         auto& rescue = ball.Attach<BallRescue>();
         rescue.FloatingTextTemplate = t.Floating;
         rescue.deadBallText = "Dead ball";
         rescue.CallDead("");
       },
       "Dead ball",
       {"Dead ball"}},
  };
  for (const CallCase& c : cases) {
    SCOPED_TRACE(c.event);
    TargetFixture t;
    t.Innings("T20", c.target, c.bowled);
    c.happen(t, t.Ball("RightBat"));
    // The whole list is compared, so a second call fails the case just as a missing one does.
    EXPECT_EQ(Calls(t), std::vector<std::string>{c.call});
    // Texts() picks objects by the name "Text", which the fixture's templates give, so the calls
    // stay out of this list only while their objects have another name.
    EXPECT_EQ(t.Texts(), c.texts);
  }
}

TEST(EventCallTest, ACallEndsWithItsTimeOrItsInnings) {
  TargetFixture t;
  t.Innings("T20", 150);
  auto& four = t.Target<FourRunScript>();
  four.score = 4, four.ball = 1;
  four.OnContactBegin(t.Touch(t.Ball("RightBat")));
  // The first look comes 6 frames before the call's time is up, and the 12 frames that follow end
  // 6 frames after it.
  t.screens.Frames(static_cast<int>(EventCall::kSeconds * 60.0f) - 6);
  EXPECT_EQ(Calls(t).size(), 1u) << "still up";
  t.screens.Frames(12);
  EXPECT_TRUE(Calls(t).empty()) << "gone after its time";

  // The first call is gone by now, so the one counted next is new. It is a frame old when the
  // result is set, and its time cannot be what ends it.
  four.OnContactBegin(t.Touch(t.Ball("RightBat")));
  t.screens.Frames(1);
  ASSERT_EQ(Calls(t).size(), 1u);
  t.match().gameResult = "Won";
  t.screens.Frames(1);
  EXPECT_TRUE(Calls(t).empty()) << "no call shows over the result";
}

TEST(EventCallTest, AHitFlashesTheCapThatWasHit) {
  TargetFixture t;
  t.Innings("T20", 150);
  auto& six = t.Target<SixRunScript>();
  six.score = 6, six.ball = 1;
  EXPECT_LT(TargetFixture::Renderer(six).hitAt, 0.0) << "not hit yet";
  // Half a second passes before the hit, so the recorded time must be the game time of the touch
  // and not the start of the clock.
  t.screens.Frames(30);
  six.OnContactBegin(t.Touch(t.Ball("RightBat")));
  EXPECT_DOUBLE_EQ(TargetFixture::Renderer(six).hitAt, t.screens.scene().clock().gameSeconds());
}

TEST(ValuePaletteTest, EachValueHasItsOwnColourAndEachCallAValue) {
  const auto& rows = ValuePalette::kRows;
  for (std::size_t i = 0; i < std::size(rows); ++i)
    for (std::size_t j = i + 1; j < std::size(rows); ++j) {
      SCOPED_TRACE(std::string(rows[i].value) + " and " + std::string(rows[j].value));
      EXPECT_NE(rows[i].value, rows[j].value);
      const Colour a = rows[i].colour, b = rows[j].colour;
      // This is the squared distance between the colours, without alpha. A difference of 0.1 in
      // one channel gives 0.01 and fails; 0.1 in all three gives 0.03 and passes.
      const float d = (a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b);
      EXPECT_GT(d, 0.02f) << "two values look alike";
    }
  using K = EventCall::Kind;
  for (K kind :
       {K::One, K::Two, K::Four, K::Six, K::Dot, K::Bumper, K::Wide, K::Bowled, K::Caught, K::Dropped, K::DeadBall}) {
    const EventCall::Row* row = EventCall::Of(kind);
    // The row is dereferenced next, so a kind without one has to end the test here.
    ASSERT_NE(row, nullptr);
    EXPECT_NE(ValuePalette::Find(row->value), nullptr) << row->text << " has a colour of its own value";
  }
  // The pointers are compared, so two separate rows of equal colour would not be enough.
  EXPECT_EQ(ValuePalette::Find("Out"), ValuePalette::Find("C")) << "a wicket is a wicket";
  EXPECT_EQ(ValuePalette::Find(""), nullptr);
}

}  // namespace
}  // namespace fc
