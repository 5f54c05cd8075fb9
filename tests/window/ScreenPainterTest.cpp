#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Ui.h"
#include "window/ImGuiHarness.h"

namespace fc {
namespace {

/// A screen of buttons whose bindings note what happened to them.
struct Screens {
  UiModel ui;
  std::vector<std::string> calls;

  Widget& Panel(const std::string& id, std::map<std::string, std::string> style) {
    Widget& p = ui.Add(id, WidgetKind::Panel);
    p.style = std::move(style);
    return p;
  }
  Widget& Button(const std::string& id, const std::string& panel, std::map<std::string, std::string> style = {}) {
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
  s.Panel("menu", {{"anchor", "fill"}});
  s.Button("play", "menu");
  h.Settle(s.ui);
  h.Click(s.ui, h.Centre("play"));
  EXPECT_EQ(s.calls, (std::vector<std::string>{"play:press", "play:release", "play:click"}));
}

TEST(ScreenPainter, AHeldButtonStaysPressedAndIsReleasedWhenItsScreenGoes) {
  test::ImGuiHarness h;
  Screens s;
  Widget& match = s.Panel("match", {{"anchor", "fill"}, {"bg", "none"}});
  s.Button("leftBat", "match", {{"hold", "1"}});
  h.Settle(s.ui);
  const glm::vec2 at = h.Centre("leftBat");
  h.Frame(s.ui, at, false);
  for (int i = 0; i < 5; ++i) h.Frame(s.ui, at, true);
  EXPECT_EQ(s.calls, (std::vector<std::string>{"leftBat:press"})) << "held, not clicked";

  match.shown = false;  // the innings ends under the player's finger
  h.Frame(s.ui, at, true);
  h.Frame(s.ui, at, false);
  EXPECT_EQ(s.calls, (std::vector<std::string>{"leftBat:press", "leftBat:release"}));
}

TEST(ScreenPainter, AQuestionTakesEveryClickUntilAnswered) {
  test::ImGuiHarness h;
  Screens s;
  s.Panel("menu", {{"anchor", "fill"}});
  s.Button("quit", "menu");
  Widget& question = s.Panel("exitPanel", {{"anchor", "center"}, {"modal", "1"}});
  s.Button("yes", "exitPanel");
  h.Settle(s.ui);
  const glm::vec2 quit = h.Centre("quit");
  ASSERT_GE(quit.x, 0.0f) << "the menu under the question is still drawn";

  h.Click(s.ui, quit);
  EXPECT_TRUE(s.calls.empty()) << "a button behind the question took a click";
  EXPECT_TRUE(h.painter.IsOverUi({5.0f, 950.0f})) << "the table behind a question took a touch";

  h.Click(s.ui, h.Centre("yes"));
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
  s.Panel("menu", {{"anchor", "fill"}});
  s.Button("play", "menu").interactive = false;
  h.Settle(s.ui);
  h.Click(s.ui, h.Centre("play"));
  EXPECT_TRUE(s.calls.empty());
}

TEST(ScreenPainter, TouchesGoThroughAnOverlayButNotThroughItsControls) {
  test::ImGuiHarness h;
  Screens s;
  s.Panel("match", {{"anchor", "fill"}, {"bg", "none"}});
  s.Button("pause", "match");
  Widget& bats = s.Panel("batButtons", {{"anchor", "bottom"}, {"bg", "none"}, {"layout", "row"}});
  (void)bats;
  s.Button("leftBat", "batButtons", {{"hold", "1"}});
  h.Settle(s.ui);
  EXPECT_TRUE(h.painter.IsOverUi(h.Centre("pause")));
  EXPECT_FALSE(h.painter.IsOverUi({270.0f, 600.0f})) << "the open table";
  EXPECT_FALSE(h.painter.IsOverUi(h.Centre("leftBat"))) << "a finger on a bat button also holds the bat";
}

TEST(ScreenPainter, TypingWritesTheTextAndLeavingTheFieldEndsTheEdit) {
  test::ImGuiHarness h;
  Screens s;
  s.Panel("teams", {{"anchor", "fill"}});
  Widget& name = s.ui.Add("inputEditTeam", WidgetKind::InputField, "teams");
  name.text = "Old";
  std::vector<std::string> ended;
  name.onEndEdit = [&](const std::string& t) { ended.push_back(t); };
  s.Button("save", "teams");
  h.Settle(s.ui);

  h.Click(s.ui, h.Centre("inputEditTeam"));
  ImGuiIO& io = ImGui::GetIO();
  for (char c : std::string(" Lions %s##x")) io.AddInputCharacter(static_cast<unsigned>(c));
  h.Frame(s.ui, h.Centre("inputEditTeam"), false);
  EXPECT_TRUE(ended.empty()) << "still editing";
  h.Click(s.ui, {270.0f, 900.0f});  // somewhere else on the screen
  EXPECT_EQ(name.text, "Old Lions %s##x");
  EXPECT_EQ(ended, (std::vector<std::string>{"Old Lions %s##x"}));
}

}  // namespace
}  // namespace fc
