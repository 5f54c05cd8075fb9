// The game in a window on a private X server with its house banner: the
// table is drawn above the banner's strip, never under it.
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "platform/TempFolder.h"
#include "support/ProgramRun.h"
#include "window/Picture.h"
#include "window/XvfbDisplay.h"

namespace fc {
namespace {

/// Pixels in the rows [top, bottom) (fractions of the height) where green
/// leads clearly: the mown table and the green controls, not the banner.
int GreenPixels(const test::Picture& pic, float top, float bottom) {
  int n = 0;
  for (int y = static_cast<int>(top * pic.height); y < static_cast<int>(bottom * pic.height); ++y)
    for (int x = 0; x < pic.width; ++x) {
      const unsigned char* p = &pic.rgb[(static_cast<std::size_t>(y) * pic.width + x) * 3];
      n += p[1] > 60 && p[1] > p[0] * 3 / 2 && p[1] > p[2] * 4 / 3;
    }
  return n;
}

TEST(BannerWindow, TheTableAndTheControlsStayOutOfTheBannersStrip) {
  test::XvfbDisplay xvfb;
  std::string why;
  if (!xvfb.StartForWindows(&why)) GTEST_SKIP() << why;

  test::TempFolder folder;
  const std::string script = folder.WriteFile(
      "match.txt", "frames 215\nchoose teamSelectList 1\nchoose formatSelectList 1\nclick playT20Button\nframes 20\n");
  auto shoot = [&](const std::string& ads) {
    const std::string shot = folder / ("shot-" + ads + ".png");
    auto r = test::RunFlipperCricket({"--memory-store", "--seed", "3", "--ads", ads, "--width", "360", "--height",
                                      "640", "--script", script, "--screenshot", shot, "--log", folder / "device.log"});
    EXPECT_EQ(r.exitCode, 0) << r.err << test::TempFolder::ReadFile(folder / "device.log");
    return test::Picture::Load(shot);
  };
  const test::Picture with = shoot("on");
  const test::Picture without = shoot("off");
  ASSERT_FALSE(with.rgb.empty());
  ASSERT_FALSE(without.rgb.empty());
  // The standard banner is 50 layout units tall: 35 pixels of this window's 640.
  const float strip = 1.0f - 30.0f / 640.0f;
  EXPECT_GT(GreenPixels(without, strip, 1.0f), 500) << "without ads the bottom rows show the game";
  EXPECT_EQ(GreenPixels(with, strip, 1.0f), 0) << "the table or a control shows in the banner's strip";
  EXPECT_GT(with.Colours(strip, 1.0f), 20u) << "the banner is drawn";
  EXPECT_GT(GreenPixels(with, 0.3f, 0.7f), 2000) << "the table is drawn above the strip";
}

}  // namespace
}  // namespace fc
