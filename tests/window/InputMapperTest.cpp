/*
 * Feeds hand-made SDL events to an InputMapper and checks what they do to the game's Input, with
 * no window or device. Handle only queues input, so a test has to apply the queue, through Steps
 * or ApplyDue, before it reads axes, keys or mouse buttons. The table of cases checks the state
 * left after a run of events; the single tests after it cover times, hold buttons, mouse
 * coordinates, the table's halves and lost focus.
 */
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/Input.h"
#include "platform/window/InputMapper.h"

namespace fc {
namespace {

// SDL gives fingers as fractions of the window and the mouse in window units, so the mapper needs
// this size to compare them: a finger at 0.2 is x 108, one at 0.8 is x 432, on either side of the
// middle at 270.
constexpr glm::vec2 kWindow{540.0f, 960.0f};

SDL_Event Key(SDL_Keycode key, bool down, bool repeat = false) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = key;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

// The height of 0.5 is y 480 in kWindow, well clear of the widget area that the table of cases
// puts below y 900.
SDL_Event Finger(SDL_FingerID id, float x, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_FINGERDOWN : SDL_FINGERUP;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = 0.5f;
  return e;
}

SDL_Event Mouse(int x, int y, bool down, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// Pad and Trigger give the same controller id, so their events count as coming from one gamepad.
SDL_Event Pad(Uint8 button, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  e.cbutton.which = 3;
  e.cbutton.button = button;
  return e;
}

// An SDL trigger runs from 0 to 32767, so of the values used below 30000 is past halfway and 9000
// is not.
SDL_Event Trigger(Uint8 axis, Sint16 value) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.which = 3;
  e.caxis.axis = axis;
  e.caxis.value = value;
  return e;
}

/// Applies what the mapper queued, as the scene's steps do (a press and its
/// release never in the same step).
void Steps(Input& input) {
  // The time is later than any event's, so everything queued is due. One call may still hold back
  // a release whose press it has just applied, hence the loop until a call applies nothing.
  while (input.ApplyDue(1e9, {}) > 0) {
  }
}

// In the table a second value inside a step's braces sets `typing`; left out, it is false.
struct Step {
  SDL_Event event;
  bool typing = false;  // a text field has the keyboard
};

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct Case {
  const char* name;
  std::vector<Step> steps;
  float left, right;
  std::vector<std::string> held;  // game keys held at the end
};

// GoogleTest finds this by argument-dependent lookup and prints the name when a case fails,
// instead of the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class InputMapperCases : public testing::TestWithParam<Case> {};

TEST_P(InputMapperCases, EventsBecomeTheGamesInput) {
  const Case& c = GetParam();
  InputMapper mapper;
  Input input;
  // The middle band of the screen is a widget; fingers there press nothing.
  const InputMapper::HitTest overUi = [](glm::vec2 p) { return p.y > 900.0f; };
  // Applying the queue after each event means that a later event meets the state the earlier ones
  // left, as it would across frames.
  for (const Step& s : c.steps) {  // one event a frame
    mapper.Handle(s.event, input, s.typing, false, overUi, kWindow);
    Steps(input);
  }
  EXPECT_EQ(input.Axis(AxisName::LeftBat), c.left);
  EXPECT_EQ(input.Axis(AxisName::RightBat), c.right);
  // Every key is checked both ways, so a key held that the case does not list fails as well as a
  // listed one that is up.
  for (const char* k : {KeyName::Down, KeyName::Escape, KeyName::C, KeyName::LeftAlt, KeyName::RightAlt}) {
    const bool expected = std::find(c.held.begin(), c.held.end(), k) != c.held.end();
    EXPECT_EQ(input.Held(k), expected) << k;
  }
}

// 0.97 of 960 is y 931, past the 900 where overUi starts, so this finger lands on the widget.
SDL_Event FingerLow(SDL_FingerID id, float x) {
  SDL_Event e = Finger(id, x, true);
  e.tfinger.y = 0.97f;
  return e;
}

// Several rows are about order and ownership. A key pressed before typing began must still go up
// when released during it, or it would stay held for good; and a key or bat with two sources stays
// down until both have let go, as with Down on the keyboard and A on the gamepad.
INSTANTIATE_TEST_SUITE_P(
    Table, InputMapperCases,
    testing::Values(
        Case{"LeftShiftHoldsTheLeftBat", {{Key(SDLK_LSHIFT, true)}}, 1, 0, {}},
        Case{"ZAndMHoldBoth", {{Key(SDLK_z, true)}, {Key(SDLK_m, true)}}, 1, 1, {}},
        Case{"ArrowsToo", {{Key(SDLK_LEFT, true)}, {Key(SDLK_RIGHT, true)}}, 1, 1, {}},
        Case{"ABatStaysUpWhileAnyOfItsKeysIsHeld",
             {{Key(SDLK_LSHIFT, true)}, {Key(SDLK_z, true)}, {Key(SDLK_LSHIFT, false)}},
             1,
             0,
             {}},
        Case{"LettingGoDropsTheBat", {{Key(SDLK_RSHIFT, true)}, {Key(SDLK_RSHIFT, false)}}, 0, 0, {}},
        Case{"GameKeys",
             {{Key(SDLK_DOWN, true)},
              {Key(SDLK_ESCAPE, true)},
              {Key(SDLK_c, true)},
              {Key(SDLK_LALT, true)},
              {Key(SDLK_RALT, true)}},
             0,
             0,
             {KeyName::Down, KeyName::Escape, KeyName::C, KeyName::LeftAlt, KeyName::RightAlt}},
        Case{"TypingPressesNothing", {{Key(SDLK_z, true), true}, {Key(SDLK_c, true), true}}, 0, 0, {}},
        Case{"AKeyLetGoWhileTypingIsStillLetGo",
             {{Key(SDLK_DOWN, true)}, {Key(SDLK_m, true)}, {Key(SDLK_DOWN, false), true}, {Key(SDLK_m, false), true}},
             0,
             0,
             {}},
        Case{"KeyRepeatsAreNotNewPresses",
             {{Key(SDLK_DOWN, true)}, {Key(SDLK_DOWN, true, true)}},
             0,
             0,
             {KeyName::Down}},
        Case{"FingersHoldTheirHalf", {{Finger(1, 0.2f, true)}, {Finger(2, 0.8f, true)}}, 1, 1, {}},
        Case{"AFingerLiftedLetsGo", {{Finger(1, 0.2f, true)}, {Finger(1, 0.2f, false)}}, 0, 0, {}},
        Case{"AFingerOnAWidgetHoldsNothing", {{FingerLow(1, 0.2f)}}, 0, 0, {}},
        Case{"TheLeftMouseButtonHoldsTheBatOfItsHalf", {{Mouse(400, 500, true)}}, 0, 1, {}},
        Case{"LettingGoOfTheMouseLetsGoOfTheBat", {{Mouse(100, 500, true)}, {Mouse(100, 500, false)}}, 0, 0, {}},
        Case{"TheMouseOnAWidgetHoldsNoBat", {{Mouse(100, 950, true)}}, 0, 0, {}},
        Case{"OtherMouseButtonsHoldNoBat", {{Mouse(100, 500, true, SDL_BUTTON_RIGHT)}}, 0, 0, {}},
        Case{"GamepadShouldersAndA",
             {{Pad(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true)},
              {Pad(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true)},
              {Pad(SDL_CONTROLLER_BUTTON_A, true)}},
             1,
             1,
             {KeyName::Down}},
        Case{"TwoSourcesOfOneKey",
             {{Key(SDLK_DOWN, true)}, {Pad(SDL_CONTROLLER_BUTTON_A, true)}, {Key(SDLK_DOWN, false)}},
             0,
             0,
             {KeyName::Down}},
        Case{"TriggersPastHalfway",
             {{Trigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 30000)}, {Trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 9000)}},
             1,
             0,
             {}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The last argument of Handle is the event's time in seconds, which goes into the queue with it.
TEST(InputMapper, AxesAreQueuedWithTheirTimesOnlyWhenTheUserChangesThem) {
  InputMapper mapper;
  Input input;
  // This sets the axis directly, behind the mapper's back. The mapper must not write its own idea
  // of the axis, 0, when an unrelated key arrives.
  input.SetAxis(AxisName::LeftBat, 1.0f);  // the autoplay player's press
  mapper.Handle(Key(SDLK_c, true), input, false, false, {}, kWindow, 1.0);
  Steps(input);
  EXPECT_EQ(input.Axis(AxisName::LeftBat), 1.0f) << "another key leaves the axis alone";

  // A tap quicker than a step: the press and the release keep their times,
  // and the release waits for the step after the press.
  input.SetAxis(AxisName::LeftBat, 0.0f);
  mapper.Handle(Key(SDLK_z, true), input, false, false, {}, kWindow, 2.001);
  mapper.Handle(Key(SDLK_z, false), input, false, false, {}, kWindow, 2.002);
  // Stops the test here if the count is wrong, since the lines below index both entries.
  ASSERT_EQ(input.queued().size(), 2u);
  EXPECT_EQ(input.queued()[0].at, 2.001);
  EXPECT_EQ(input.queued()[0].kind, InputEvent::Kind::Axis);
  EXPECT_EQ(input.queued()[1].at, 2.002);
  EXPECT_EQ(input.ApplyDue(2.0, {}), 0u) << "not yet";
  // At 2.003 both events are due, yet one is applied: a press and its release in the same step
  // would leave no step in which the bat is up. The release follows at the next call.
  EXPECT_EQ(input.ApplyDue(2.003, {}), 1u);
  EXPECT_EQ(input.Axis(AxisName::LeftBat), 1.0f);
  EXPECT_EQ(input.ApplyDue(2.005, {}), 1u);
  EXPECT_EQ(input.Axis(AxisName::LeftBat), 0.0f);
}

TEST(InputMapper, ABatButtonIsPressedAtTheTouchAndReleasedWhereverTheFingerGoes) {
  InputMapper mapper;
  Input input;
  // The function names the button under a point, or gives an empty string for none. The button
  // here covers x below 270 and y beyond 800.
  mapper.SetHoldButtons([](glm::vec2 p) { return p.y > 800.0f && p.x < 270.0f ? "leftBatButton" : ""; });
  std::vector<std::string> calls;
  const Input::ControlHandler control = [&](const std::string& id, bool down) {
    calls.push_back(id + (down ? ":press" : ":release"));
  };
  // The touch is at x 108, y 864, inside the button, and the mouse press below is at 100, 850,
  // also inside.
  SDL_Event touch = Finger(4, 0.2f, true);
  touch.tfinger.y = 0.9f;
  mapper.Handle(touch, input, false, false, {}, kWindow, 3.25);
  mapper.Handle(Mouse(100, 850, true), input, false, false, {}, kWindow, 3.5);
  // The finger lifts at x 324, y 480, outside the button, so the release has to be matched by the
  // finger's id and not by its position. The mouse is let go outside as well.
  SDL_Event lift = Finger(4, 0.6f, false);  // slid off the button before lifting
  mapper.Handle(lift, input, false, false, {}, kWindow, 4.0);
  mapper.Handle(Mouse(400, 100, false), input, false, false, {}, kWindow, 4.5);
  std::vector<double> times;
  for (const InputEvent& e : input.queued())
    if (e.kind == InputEvent::Kind::Control) times.push_back(e.at);
  EXPECT_EQ(times, (std::vector<double>{3.25, 3.5, 4.0, 4.5}));
  while (input.ApplyDue(10.0, control) > 0) {
  }
  // Finger and mouse hold the same button, and each reports its own press and release; the mapper
  // does not merge them into one.
  EXPECT_EQ(calls, (std::vector<std::string>{"leftBatButton:press", "leftBatButton:press", "leftBatButton:release",
                                             "leftBatButton:release"}));
  EXPECT_EQ(input.Axis(AxisName::LeftBat), 0.0f) << "the halves let go too";
}

TEST(InputMapper, TheMouseIsReportedFromTheBottomLeftAndTouchCopiesAreLeftOut) {
  InputMapper mapper;
  Input input;
  SDL_Event down{};
  down.type = SDL_MOUSEBUTTONDOWN;
  down.button.button = SDL_BUTTON_MIDDLE;
  down.button.x = 100;
  down.button.y = 160;
  mapper.Handle(down, input, false, false, {}, kWindow);
  Steps(input);
  EXPECT_TRUE(input.MouseHeld(2));
  // SDL counts y down from the top and the game up from the bottom: 960 - 160 = 800.
  EXPECT_EQ(input.mousePosition(), glm::vec2(100.0f, 800.0f));

  SDL_Event touch = down;
  touch.button.button = SDL_BUTTON_LEFT;
  // SDL also sends touches as mouse events and marks them with this id; counting them would make
  // one touch act twice.
  touch.button.which = SDL_TOUCH_MOUSEID;
  mapper.Handle(touch, input, false, false, {}, kWindow);
  Steps(input);
  EXPECT_FALSE(input.MouseHeld(0));

  SDL_Event onWidget = down;
  onWidget.button.button = SDL_BUTTON_RIGHT;
  // The fourth argument says that the screens have the mouse, so the press must not reach the
  // game.
  mapper.Handle(onWidget, input, false, true, {}, kWindow);
  Steps(input);
  EXPECT_FALSE(input.MouseHeld(1)) << "a click on the screens is not a camera drag";
}

TEST(InputMapper, TheHalvesAreTheTablesAndAViewTheMouseSteersSwingsNothing) {
  InputMapper mapper;
  Input input;
  // A wide window with the table in the middle: x 700 is right of the window's
  // middle but left of the table's.
  const glm::vec2 wide(1600.0f, 900.0f);
  // The first value is the x of the table's middle, 900, while the window's is 800. The press at
  // 850 lies between them, so it raises the left bat only if the table's middle divides the
  // halves.
  mapper.SetTable(800.0f + 100.0f, true);
  SDL_Event press = Mouse(850, 450, true);
  mapper.Handle(press, input, false, false, {}, wide);
  Steps(input);
  EXPECT_EQ(input.Axis(AxisName::LeftBat), 1.0f);
  mapper.Handle(Mouse(850, 450, false), input, false, false, {}, wide);
  Steps(input);
  EXPECT_EQ(input.Axis(AxisName::LeftBat), 0.0f);

  mapper.SetTable(900.0f, false);  // the overview camera: the drag turns it
  mapper.Handle(press, input, false, false, {}, wide);
  Steps(input);
  EXPECT_EQ(input.Axis(AxisName::LeftBat), 0.0f);
  EXPECT_TRUE(input.MouseHeld(0));
  // The press was made while the mouse steered the view and raised no bat. Its release must free
  // the mouse button under the new setting and leave the bat down.
  mapper.SetTable(900.0f, true);  // switched back while held: the release still lets go
  mapper.Handle(Mouse(850, 450, false), input, false, false, {}, wide);
  Steps(input);
  EXPECT_EQ(input.Axis(AxisName::LeftBat), 0.0f);
  EXPECT_FALSE(input.MouseHeld(0));
}

TEST(InputMapper, LosingFocusLetsGoOfEverything) {
  InputMapper mapper;
  Input input;
  mapper.Handle(Key(SDLK_z, true), input, false, false, {}, kWindow);
  mapper.Handle(Key(SDLK_DOWN, true), input, false, false, {}, kWindow);
  mapper.Handle(Finger(7, 0.9f, true), input, false, false, {}, kWindow);
  Steps(input);
  // ReleaseAll queues its releases like other input, so Steps has to run again before the state
  // shows them.
  mapper.ReleaseAll(input);
  Steps(input);
  EXPECT_EQ(input.Axis(AxisName::LeftBat), 0.0f);
  EXPECT_EQ(input.Axis(AxisName::RightBat), 0.0f);
  EXPECT_FALSE(input.Held(KeyName::Down));
  EXPECT_TRUE(input.Released(KeyName::Down)) << "the plunger fires on release";
}

}  // namespace
}  // namespace fc
