/*
 * Drives the screen painter through simulated pointer, pad and text input and checks what the
 * widgets report back. Each test describes a screen in a UiModel, has an ImGuiHarness draw it,
 * aims at the positions the painter recorded, and then compares the callbacks that ran or asks the
 * painter what lies at a point. Positions exist only after drawing, so Settle comes before the
 * first Centre or WhereIs, and again after a change to the model that the next check depends on.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/NameCap.h"
#include "engine/Ui.h"
#include "window/ImGuiHarness.h"

namespace fc {
namespace {

/// A screen of buttons whose bindings note what happened to them.
struct Screens {
  // The button callbacks and the list handler capture this object's address, so a Screens must
  // stay where it was built while its model is in use.
  UiModel ui;
  // Callbacks in the order they ran, as "id:press", "id:release" or "id:click".
  std::vector<std::string> calls;

  // Tests hold the returned reference while adding more widgets and change it later, so it relies
  // on UiModel not moving its widgets when it grows.
  Widget& Panel(const std::string& id, WidgetStyle style) {
    Widget& p = ui.Add(id, WidgetKind::Panel);
    p.style = std::move(style);
    return p;
  }
  // The id doubles as the label, and each callback keeps its own copy of it, since the argument is
  // gone by the time the button is pressed.
  Widget& Button(const std::string& id, const std::string& panel, WidgetStyle style = {}) {
    Widget& b = ui.Add(id, WidgetKind::Button, panel);
    b.text = id;
    b.style = std::move(style);
    b.onPress = [this, id] { calls.push_back(id + ":press"); };
    b.onRelease = [this, id] { calls.push_back(id + ":release"); };
    b.onClick = [this, id] { calls.push_back(id + ":click"); };
    return b;
  }
};

TEST(ScreenPainter, AClickPressesReleasesAndClicksOnce) {
  test::ImGuiHarness h;
  Screens s;
  s.Panel("menu", {.anchor = Anchor::Fill});
  s.Button("play", "menu");
  h.Settle(s.ui);
  h.Click(s.ui, h.Centre("play"));
  EXPECT_EQ(s.calls, (std::vector<std::string>{"play:press", "play:release", "play:click"}));
}

// A hold button is found by position through HoldButtonAt, while a press drawn over several frames
// must run none of its callbacks.
TEST(ScreenPainter, AHeldButtonIsFoundWhereDrawnAndLeftToTheWindowsInput) {
  test::ImGuiHarness h;
  Screens s;
  Widget& match = s.Panel("match", {.anchor = Anchor::Fill, .bg = Background::None});
  s.Button("leftBat", "match", {.hold = true});
  h.Settle(s.ui);
  const glm::vec2 at = h.Centre("leftBat");
  EXPECT_EQ(h.painter.HoldButtonAt(at), "leftBat");
  EXPECT_EQ(h.painter.HoldButtonAt({at.x, at.y - 300.0f}), "");
  h.Frame(s.ui, at, false);
  for (int i = 0; i < 5; ++i) h.Frame(s.ui, at, true);
  h.Frame(s.ui, at, false);
  EXPECT_TRUE(s.calls.empty()) << "the touch's own time presses it, not the drawing";

  match.shown = false;
  h.Settle(s.ui);
  // Asks at the point measured before hiding, because the button is no longer drawn there.
  EXPECT_EQ(h.painter.HoldButtonAt(at), "") << "a hidden button takes no touch";
}

TEST(ScreenPainter, AQuestionTakesEveryClickUntilAnswered) {
  test::ImGuiHarness h;
  Screens s;
  s.Panel("menu", {.anchor = Anchor::Fill});
  s.Button("quit", "menu");
  Widget& question = s.Panel("exitPanel", {.anchor = Anchor::Center, .modal = true});
  s.Button("yes", "exitPanel");
  h.Settle(s.ui);
  const glm::vec2 quit = h.Centre("quit");
  // Without this check, a click that missed the menu button would also leave the calls empty and
  // the next expectation would prove nothing.
  ASSERT_GE(quit.x, 0.0f) << "the menu under the question is still drawn";

  h.Click(s.ui, quit);
  EXPECT_TRUE(s.calls.empty()) << "a button behind the question took a click";
  EXPECT_TRUE(h.painter.IsOverUi({5.0f, 950.0f})) << "the table behind a question took a touch";

  h.Click(s.ui, h.Centre("yes"));
  // A click leaves press, release and click in that order, so the last entry is the one that shows
  // it was completed.
  EXPECT_EQ(s.calls.back(), "yes:click");

  question.shown = false;
  s.calls.clear();
  h.Settle(s.ui);
  h.Click(s.ui, quit);
  EXPECT_EQ(s.calls.back(), "quit:click");
}

TEST(ScreenPainter, AGreyedButtonDoesNothing) {
  test::ImGuiHarness h;
  Screens s;
  s.Panel("menu", {.anchor = Anchor::Fill});
  s.Button("play", "menu").interactive = false;
  h.Settle(s.ui);
  h.Click(s.ui, h.Centre("play"));
  EXPECT_TRUE(s.calls.empty());
}

// The overlay fills the screen but has no background, so only its ordinary button counts as UI.
// The hold button reports false, which lets the same touch reach the bat.
TEST(ScreenPainter, TouchesGoThroughAnOverlayButNotThroughItsControls) {
  test::ImGuiHarness h;
  Screens s;
  s.Panel("match", {.anchor = Anchor::Fill, .bg = Background::None});
  s.Button("pause", "match");
  Widget& bats = s.Panel("batButtons", {.anchor = Anchor::Bottom, .bg = Background::None, .layout = Layout::Row});
  (void)bats;
  s.Button("leftBat", "batButtons", {.hold = true});
  h.Settle(s.ui);
  EXPECT_TRUE(h.painter.IsOverUi(h.Centre("pause")));
  EXPECT_FALSE(h.painter.IsOverUi({270.0f, 600.0f})) << "the open table";
  EXPECT_FALSE(h.painter.IsOverUi(h.Centre("leftBat"))) << "a finger on a bat button also holds the bat";
}

/// A full screen with a list on it, as the menu has.
struct ListScreen : Screens {
  Widget* list = nullptr;
  // Indexes into the options, counted from "Select Team" as 0, so picking "Tigers" records 2. The
  // drawn options are named with the same index, as in "teamSelectList#2".
  std::vector<int> picks;
  ListScreen() {
    Panel("menu", {.anchor = Anchor::Fill});
    list = &ui.Add("teamSelectList", WidgetKind::RichDropDown, "menu");
    list->options = {"Select Team", "Lions", "Tigers", "Bears"};
    list->AddChangeHandler([this](int v) { picks.push_back(v); });
    Button("play", "menu");
  }
  /// Clicks the closed list open and lets it draw its options.
  void Open(test::ImGuiHarness& h) {
    // The first Settle gives the closed list a position to click, and the second draws the options
    // so that callers can aim at them.
    h.Settle(ui);
    h.Click(ui, h.Centre("teamSelectList"));
    h.Settle(ui);
  }
};

TEST(ScreenPainter, AListOpensOverItsScreenAndAClickPicks) {
  test::ImGuiHarness h;
  ListScreen s;
  s.Open(h);
  ASSERT_NE(h.painter.WhereIs("teamSelectList#2"), nullptr) << "the list did not open";
  EXPECT_TRUE(h.painter.IsOverUi(h.Centre("teamSelectList#3"))) << "an open list takes the touch";
  h.Click(s.ui, h.Centre("teamSelectList#2"));
  EXPECT_EQ(s.picks, (std::vector<int>{2}));
  h.Settle(s.ui);
  EXPECT_EQ(h.painter.WhereIs("teamSelectList#2"), nullptr) << "the list closes on a pick";
}

TEST(ScreenPainter, DraggingAnOpenListPicksNothing) {
  test::ImGuiHarness h;
  ListScreen s;
  s.Open(h);
  const glm::vec2 at = h.Centre("teamSelectList#1");
  h.Frame(s.ui, at, false);
  h.Frame(s.ui, at, true);
  // Six steps of 6 make a drag of 36 down from the first team, with the button held throughout and
  // let go at the end point.
  for (int i = 1; i <= 6; ++i) h.Frame(s.ui, at + glm::vec2(0.0f, 6.0f * static_cast<float>(i)), true);
  h.Frame(s.ui, at + glm::vec2(0.0f, 36.0f), false);
  // The message is built only when the expectation fails, so front() is never read from an empty
  // list.
  EXPECT_TRUE(s.picks.empty()) << "a finger scrolling the list picked " << s.picks.front();
}

TEST(ScreenPainter, ThePadWalksTheScreenAndBBacksOut) {
  test::ImGuiHarness h;
  Screens s;
  s.Panel("help", {.anchor = Anchor::Fill});
  s.Button("first", "help");
  s.Button("back", "help", {.back = true});
  h.Settle(s.ui);
  h.Pad(s.ui, ImGuiNavInput_DpadDown);
  EXPECT_FALSE(h.painter.focused().empty()) << "the d-pad shows a focus";
  // Which button takes the first focus is left open: the loop stops as soon as "back" has it and
  // gives up after three more presses.
  for (int i = 0; i < 3 && h.painter.focused() != "back"; ++i) h.Pad(s.ui, ImGuiNavInput_DpadDown);
  ASSERT_EQ(h.painter.focused(), "back");
  h.Pad(s.ui, ImGuiNavInput_DpadUp);
  ASSERT_EQ(h.painter.focused(), "first");
  h.Pad(s.ui, ImGuiNavInput_Activate);
  EXPECT_NE(std::find(s.calls.begin(), s.calls.end(), "first:click"), s.calls.end()) << "A presses the focused button";
  s.calls.clear();
  // Focus is still on "first" here, so the click on "back" comes from its back style and not from
  // the focus.
  h.Pad(s.ui, ImGuiNavInput_Cancel);
  EXPECT_NE(std::find(s.calls.begin(), s.calls.end(), "back:click"), s.calls.end()) << "B presses the way back";
}

// The same panel gives two answers: no navigation while the clock runs, and normal d-pad focus
// once it stops.
TEST(ScreenPainter, WhileAMatchIsPlayedThePadAndKeysMoveNoFocus) {
  test::ImGuiHarness h;
  Screens s;
  s.Panel("match", {.anchor = Anchor::Bottom, .bg = Background::None, .play = true, .keys = Keys::Take});
  s.Button("pause", "match");
  h.Settle(s.ui);
  EXPECT_FALSE(h.painter.navigating()) << "the bats have the keys and shoulders";
  h.clockRuns = false;  // paused
  h.Settle(s.ui);
  EXPECT_TRUE(h.painter.navigating());
  h.Pad(s.ui, ImGuiNavInput_DpadDown);
  EXPECT_EQ(h.painter.focused(), "pause");
}

TEST(ScreenPainter, TypingWritesTheTextAndLeavingTheFieldEndsTheEdit) {
  test::ImGuiHarness h;
  Screens s;
  s.Panel("teams", {.anchor = Anchor::Fill});
  Widget& name = s.ui.Add("inputEditTeam", WidgetKind::InputField, "teams");
  name.text = "Old";
  std::vector<std::string> ended;
  name.onEndEdit = [&](const std::string& t) { ended.push_back(t); };
  s.Button("save", "teams");
  h.Settle(s.ui);

  h.Click(s.ui, h.Centre("inputEditTeam"));
  ImGuiIO& io = ImGui::GetIO();
  // Characters are queued for the next frame, so the field must already have been clicked. "%s"
  // and "##" mean something to ImGui in formats and labels, and here they must come through as
  // plain text.
  for (char c : std::string(" Lions %s##x")) io.AddInputCharacter(static_cast<unsigned>(c));
  h.Frame(s.ui, h.Centre("inputEditTeam"), false);
  EXPECT_TRUE(ended.empty()) << "still editing";
  h.Click(s.ui, {270.0f, 900.0f});  // somewhere else on the screen
  EXPECT_EQ(name.text, "Old Lions %s##x");
  // Exactly one entry: the edit ends once, with the whole text, and not for each character typed.
  EXPECT_EQ(ended, (std::vector<std::string>{"Old Lions %s##x"}));
}

}  // namespace
}  // namespace fc

namespace fc {
namespace {

TEST(ScreenPainter, ATextBoxTakesNoMoreThanTheNameCap) {
  test::ImGuiHarness h;
  Screens s;
  s.Panel("teams", {.anchor = Anchor::Fill});
  Widget& name = s.ui.Add("inputEditTeam", WidgetKind::InputField, "teams");
  s.Button("save", "teams");
  h.Settle(s.ui);

  h.Click(s.ui, h.Centre("inputEditTeam"));
  ImGuiIO& io = ImGui::GetIO();
  // Past the cap by far, the last character before it of two bytes.
  std::string typed(kNameMaxChars - 1, 'a');
  // These two bytes are one UTF-8 character. With a cap of N, the text so far is N characters but
  // N + 1 bytes, so a limit counted in bytes would cut or drop this last one.
  typed += "\xC3\xA9";
  for (int i = 0; i < 500; ++i) typed += 'z';
  io.AddInputCharactersUTF8(typed.c_str());
  h.Frame(s.ui, h.Centre("inputEditTeam"), false);
  h.Click(s.ui, {270.0f, 900.0f});
  // The two-byte character survives whole and none of the 500 that follow it get in.
  EXPECT_EQ(name.text, std::string(kNameMaxChars - 1, 'a') + "\xC3\xA9");
}

}  // namespace
}  // namespace fc
