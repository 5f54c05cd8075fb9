// The menu as a player meets it in the real window: nothing chosen yet, a
// team chosen, then each format. Whatever is chosen, the buttons are where
// they were; the team's name shows once; and in a small phone's window
// every control lies above the banner, so all of it can be reached.
#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/TempFolder.h"
#include "window/GameProcess.h"
#include "window/XvfbDisplay.h"

namespace fc {
namespace {

using Layout = test::GameProcess::Layout;

struct Step {
  const char* name;
  const char* choices;  ///< script lines before the picture is taken
};

/// The controls that are there whatever is chosen.
const char* const kFixed[] = {"teamSelectList",  "formatSelectList", "recordsButton",   "careerButton",
                              "scorecardButton", "teamIndexButton",  "helpButton",      "settingsButton",
                              "quitButton",      "rateButton",       "otherGameButton", "websiteButton"};

/// One game a step, each left on the menu until its banner is up.
struct Game {
  test::TempFolder folder;
  test::GameProcess game;
  Layout last;
};

TEST(MenuWalk, ChoicesMoveNoButtonTheTeamShowsOnceAndASmallPhoneReachesEveryControl) {
  test::XvfbDisplay xvfb;
  std::string why;
  if (!xvfb.StartForWindows(&why)) GTEST_SKIP() << why;
  const Step steps[] = {{"nothing chosen", ""},
                        {"a team", "choose teamSelectList 2\n"},
                        {"ODI", "choose teamSelectList 2\nchoose formatSelectList 2\n"},
                        {"T20", "choose teamSelectList 2\nchoose formatSelectList 1\n"}};
  const glm::ivec2 sizes[] = {{540, 960}, {1280, 720}, {360, 640}};
  for (const glm::ivec2 size : sizes) {
    SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
    std::array<std::unique_ptr<Game>, std::size(steps)> runs;
    for (std::size_t i = 0; i < runs.size(); ++i) {
      auto& r = runs[i] = std::make_unique<Game>();
      // The banner comes two seconds after the start and takes its strip.
      const std::string script = r->folder.WriteFile(
          "menu.txt", std::string(steps[i].choices) + "seconds 4\nuntil-shown adBanner 30\nframes 3\nquit\n");
      ASSERT_TRUE(r->game.Start({"--memory-store", "--seed", "3", "--width", std::to_string(size.x), "--height",
                                 std::to_string(size.y), "--script", script},
                                r->folder / "layout.txt", r->folder / "output.txt"));
    }
    for (std::size_t i = 0; i < runs.size(); ++i) {
      for (int wait = 0; wait < 1200 && runs[i]->game.running(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      EXPECT_EQ(runs[i]->game.Stop(), 0) << test::TempFolder::ReadFile(runs[i]->folder / "output.txt");
      runs[i]->last = runs[i]->game.ReadLayout();
      ASSERT_TRUE(runs[i]->last.Has("adBannerGet")) << steps[i].name << ": the banner never came";
    }
    const Layout& first = runs[0]->last;
    for (std::size_t i = 1; i < runs.size(); ++i)
      for (const char* id : kFixed) {
        ASSERT_TRUE(runs[i]->last.Has(id)) << steps[i].name << ": " << id;
        EXPECT_EQ(runs[i]->last.widgets.at(id).min, first.widgets.at(id).min)
            << id << " moved when " << steps[i].name << " was chosen";
      }
    for (std::size_t i = 0; i < runs.size(); ++i) {
      const Layout& l = runs[i]->last;
      std::vector<std::string> controls(std::begin(kFixed), std::end(kFixed));
      if (i > 0) controls.push_back("createTeamButton");
      if (i > 1) controls.insert(controls.end(), {i == 2 ? "playODIButton" : "playT20Button", "revisedTargetButton"});
      const float banner = l.widgets.at("adBannerGet").min.y;
      for (const std::string& id : controls) {
        ASSERT_TRUE(l.Has(id)) << steps[i].name << ": " << id << " is not drawn";
        EXPECT_LE(l.widgets.at(id).max.y, banner) << steps[i].name << ": " << id << " lies under the banner";
      }
      if (i == 0) continue;
      // The team's name, once: in its list.
      const std::string team = l.widgets.at("teamSelectList").text;
      for (const auto& [id, rect] : l.widgets) {
        if (id == "teamSelectList") continue;
        EXPECT_EQ(rect.text.find(team), std::string::npos) << id << " says " << team << " again";
      }
    }
  }
}

}  // namespace
}  // namespace fc
