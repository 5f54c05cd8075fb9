// Runs the game itself in a window on a private X server, lets the
// autoplay player bat for a few seconds, and checks the screenshot it saves.
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "platform/TempFolder.h"
#include "support/ProgramRun.h"
#include "window/Picture.h"
#include "window/XvfbDisplay.h"

namespace fc {
namespace {

TEST(GameWindow, AutoplayedMatchDrawsTheTableAndTheScoreStrip) {
  test::XvfbDisplay xvfb;
  std::string why;
  if (!xvfb.Start(&why)) GTEST_SKIP() << why;
  setenv("DISPLAY", xvfb.display().c_str(), 1);
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // In a sanitizer build the leak checker can trip over the software GL
  // driver's threads at exit; the game's own code is leak-checked by the
  // headless tests.

  test::TempFolder folder;
  const std::string shot = folder / "shot.png";
  auto r = test::RunFlipperCricket({"--memory-store", "--autoplay", "--seed", "3", "--quit-after", "4", "--screenshot",
                                    shot, "--log", folder / "device.log"});
  ASSERT_EQ(r.exitCode, 0) << r.err << test::TempFolder::ReadFile(folder / "device.log");

  const test::Picture pic = test::Picture::Load(shot);
  ASSERT_FALSE(pic.rgb.empty()) << "no screenshot at " << shot;
  // The picture may be drawn at a lower resolution scale; it keeps the
  // window's portrait shape.
  EXPECT_NEAR(static_cast<double>(pic.height) / pic.width, 960.0 / 540.0, 0.02);
  EXPECT_GT(pic.Colours(0.0f, 1.0f), 500u) << "the frame looks blank";
  EXPECT_GT(pic.Colours(0.0f, 0.12f), 40u) << "the score strip is missing";
  EXPECT_GT(pic.Colours(0.3f, 0.7f), 200u) << "the table is missing";
}

}  // namespace
}  // namespace fc
