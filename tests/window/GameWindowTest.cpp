// Runs the game itself in a window on a private X server, lets the
// autoplay player bat for a few seconds, and checks the screenshot it saves.
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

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

// A paused match looks the same frame after frame, so it is not drawn
// again: at each window shape, every frame of the last second paused is
// one the frame log says was not drawn. (The bats' row at the bottom of the
// match once moved by a quarter pixel each frame, and every paused frame
// was shaded anew.)
TEST(GameWindow, APausedMatchIsNotDrawnAgain) {
  test::XvfbDisplay xvfb;
  std::string why;
  if (!xvfb.Start(&why)) GTEST_SKIP() << why;
  setenv("DISPLAY", xvfb.display().c_str(), 1);
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  test::TempFolder folder;
  const std::string script = folder.WriteFile("pause.txt",
                                              "choose teamSelectList 2\nframes 2\nchoose formatSelectList 1\nframes 2\n"
                                              "click playT20Button\nframes 60\n"
                                              "key down Escape\nframes 1\nkey up Escape\nframes 10\n"
                                              "seconds 1\nquit\n");
  for (const char* size : {"540x960", "1280x720", "360x640"}) {
    SCOPED_TRACE(size);
    const std::string w(size, std::string(size).find('x')), h(std::string(size).substr(w.size() + 1));
    const std::string frames = folder / (std::string("frames-") + size + ".log");
    // No house ads: a banner arriving in the paused second would be a change.
    auto r = test::RunFlipperCricket({"--memory-store", "--seed", "7", "--ads", "off", "--width", w, "--height", h,
                                      "--script", script, "--frame-log", frames, "--log", folder / "device.log"});
    ASSERT_EQ(r.exitCode, 0) << r.err << test::TempFolder::ReadFile(folder / "device.log");
    std::vector<int> drawn;
    std::istringstream log(test::TempFolder::ReadFile(frames));
    for (std::string line; std::getline(log, line);) {
      if (line.empty() || line[0] == '#') continue;
      std::istringstream in(line);
      double time = 0, frameMs = 0, cpuMs = 0, physicsMs = 0;
      int steps = 0, d = -1;
      in >> time >> frameMs >> cpuMs >> physicsMs >> steps >> d;
      drawn.push_back(d);
    }
    // The paced second is at least a few frames, even on a slow machine.
    ASSERT_GT(drawn.size(), 80u);
    const std::vector<int> last(drawn.end() - 5, drawn.end());
    EXPECT_EQ(last, std::vector<int>(5, 0)) << "a paused frame was drawn again";
  }
}

}  // namespace
}  // namespace fc
