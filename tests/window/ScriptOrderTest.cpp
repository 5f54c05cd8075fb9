// A script plays the same in the window as without it: its controls' actions
// run at the frame's control point in both, so each line it prints is the same.
#include <chrono>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/TempFolder.h"
#include "support/ProgramRun.h"
#include "window/GameProcess.h"
#include "window/XvfbDisplay.h"

namespace fc {
namespace {

TEST(ScriptOrder, TheSameScriptPrintsTheSameLinesHeadlessAndInTheWindow) {
  test::XvfbDisplay xvfb;
  std::string why;
  if (!xvfb.StartForWindows(&why)) GTEST_SKIP() << why;
  test::TempFolder folder;
  // Controls used between frames and at once after one another, the
  // autoplay batting, a pause and a resume in play, and figures read after
  // each (seed 4 scores in these few frames).
  const std::string script = folder.WriteFile("order.txt",
                                              "choose teamSelectList 1\n"
                                              "choose formatSelectList 1\n"
                                              "print targetT20\n"
                                              "click playT20Button\n"
                                              "print pauseButton\n"
                                              "autoplay on\n"
                                              "frames 1\n"
                                              "print scoreText\n"
                                              "frames 420\n"
                                              "print scoreText\n"
                                              "print ballAmountText\n"
                                              "click pauseButton\n"
                                              "print resumeButton\n"
                                              "frames 2\n"
                                              "print pausedPanel\n"
                                              "click resumeButton\n"
                                              "frames 180\n"
                                              "print scoreText\n"
                                              "print wicketText\n"
                                              "print ballAmountText\n"
                                              "quit\n");
  const std::vector<std::string> args = {"--memory-store", "--seed", "4",        "--width", "360",
                                         "--height",       "640",    "--script", script};

  std::vector<std::string> headlessArgs = args;
  headlessArgs.insert(headlessArgs.end(), {"--headless", "--log", folder / "headless.log"});
  const test::ProgramResult headless = test::RunFlipperCricket(headlessArgs);
  ASSERT_EQ(headless.exitCode, 0) << headless.err;
  ASSERT_NE(headless.out.find("scoreText="), std::string::npos) << headless.out;

  std::vector<std::string> windowArgs = args;
  windowArgs.insert(windowArgs.end(), {"--log", folder / "window.log"});
  test::GameProcess game;
  ASSERT_TRUE(game.Start(windowArgs, folder / "layout.txt", folder / "window.txt"));
  for (int i = 0; i < 1200 && game.running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(game.Stop(), 0);
  EXPECT_EQ(test::TempFolder::ReadFile(folder / "window.txt"), headless.out);
}

}  // namespace
}  // namespace fc
