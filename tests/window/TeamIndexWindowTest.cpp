// The team-index screen in the game's own window, against the sample feeds
// on a loopback server: the chosen match's picture is drawn as a texture in
// the screen's picture area, keeping its shape.
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "FeedServer.h"
#include "platform/TempFolder.h"
#include "support/ProgramRun.h"
#include "window/Picture.h"
#include "window/XvfbDisplay.h"

namespace fc {
namespace {

struct Box {
  int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
  int count = 0;
};

/// Where the picture's own colours (its background and the two sides of
/// match 3, see data/feeds/make-pictures.py) lie in the screenshot.
Box PictureColours(const test::Picture& pic) {
  const unsigned char colours[][3] = {{16, 28, 36}, {120, 90, 60}, {210, 80, 40}};
  Box box;
  for (int y = 0; y < pic.height; ++y)
    for (int x = 0; x < pic.width; ++x) {
      const unsigned char* p = &pic.rgb[(static_cast<std::size_t>(y) * pic.width + x) * 3];
      for (const auto& c : colours)
        if (std::abs(p[0] - c[0]) <= 2 && std::abs(p[1] - c[1]) <= 2 && std::abs(p[2] - c[2]) <= 2) {
          box.left = std::min(box.left, x);
          box.right = std::max(box.right, x);
          box.top = std::min(box.top, y);
          box.bottom = std::max(box.bottom, y);
          ++box.count;
          break;
        }
    }
  return box;
}

TEST(TeamIndexWindow, TheChosenMatchsPictureIsDrawnKeepingItsShape) {
  test::XvfbDisplay xvfb;
  std::string why;
  if (!xvfb.StartForWindows(&why)) GTEST_SKIP() << why;
  setenv("ASAN_OPTIONS", "detect_leaks=0", 1);  // the software GL driver's threads trip the leak checker at exit

  FeedServer feeds(FC_FEED_DOCUMENTS, FC_FEED_PICTURES);
  std::string error;
  ASSERT_TRUE(feeds.Start(0, &error)) << error;
  test::TempFolder folder;
  const std::string script = folder.WriteFile("index.txt",
                                              "click teamIndexButton\n"
                                              "until-settled 20\n"
                                              "choose teamIndexList 3\n"
                                              "until-settled 20\n"
                                              "frames 2\n"
                                              "print schedule\n");
  const std::string shot = folder / "shot.png";
  auto r = test::RunFlipperCricket({"--memory-store", "--team-feed", feeds.teamFeed(), "--index-feed",
                                    feeds.indexFeed(), "--script", script, "--screenshot", shot, "--log",
                                    folder / "device.log"});
  ASSERT_EQ(r.exitCode, 0) << r.err << test::TempFolder::ReadFile(folder / "device.log");
  EXPECT_EQ(r.out, "schedule=Match 3: Badgers v Foxes\nSaturday 11 May, 2 pm\nQuarry Hill Park\n");

  const test::Picture pic = test::Picture::Load(shot);
  ASSERT_FALSE(pic.rgb.empty()) << "no screenshot at " << shot;
  const Box box = PictureColours(pic);
  ASSERT_GT(box.count, pic.width * pic.height / 20) << "the picture is not drawn";
  const double width = box.right - box.left + 1, height = box.bottom - box.top + 1;
  EXPECT_NEAR(width / height, 320.0 / 200.0, 0.03) << "the picture lost its shape";
  EXPECT_GT(width, pic.width * 0.8) << "the picture fills the screen's width";
  EXPECT_LT(box.bottom, pic.height * 0.6) << "the picture sits under the match list, above the schedule";
}

}  // namespace
}  // namespace fc
