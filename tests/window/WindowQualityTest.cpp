/*
 * Checks how a quality level becomes render settings: what a change applies at once, what waits
 * for the second argument of SetLevel, and which level a renderer name leads to. No window is
 * opened; the cases build a WindowQuality and read its getters back.
 */
#include <gtest/gtest.h>

#include "platform/window/WindowQuality.h"

namespace fc {
namespace {

TEST(WindowQuality, CheapChangesApplyAtOnceAndExpensiveOnesOnlyWhenAsked) {
  WindowQuality q;
  ASSERT_EQ(q.names(), (std::vector<std::string>{"Low", "Medium", "High"}));
  q.SetLevel(0, true);
  EXPECT_EQ(q.level(), 0);
  EXPECT_FALSE(q.settings().shadows);
  EXPECT_FALSE(q.settings().perPixel);
  EXPECT_EQ(q.samples(), 1);

  // Puts the scene scale below 1 first, so the unforced step to level 2 has an old value to hold
  // on to.
  q.SetLevel(1, true);
  EXPECT_LT(q.sceneScale(), 1.0f);
  q.SetLevel(2, false);
  EXPECT_TRUE(q.settings().shadows);
  EXPECT_TRUE(q.settings().perPixel);
  EXPECT_LT(q.sceneScale(), 1.0f) << "the resolution waits for applyExpensiveChanges";
  EXPECT_EQ(q.samples(), 2);

  q.SetLevel(2, true);
  EXPECT_EQ(q.sceneScale(), 1.0f);
  EXPECT_GT(q.samples(), 1);

  // With levels 0 to 2, -1 is the telling value: clamping would give 0, but the level has to stay
  // 2.
  for (int bad : {-1, 3, 99}) {
    q.SetLevel(bad, true);
    EXPECT_EQ(q.level(), 2) << bad;
  }
}

TEST(WindowQuality, ASoftwareRendererStartsAtTheCheapestLevelAndSaysSo) {
  // The AMD name contains "LLVM" too, so that word alone must not mark a software renderer.
  const struct {
    const char* renderer;
    bool software;
  } cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Google SwiftShader", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6)", false},
      {"", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.renderer);
    WindowQuality q;
    q.ChooseFor(c.renderer);
    EXPECT_EQ(q.level(), c.software ? 0 : 2);
    EXPECT_EQ(q.samples(), c.software ? WindowQuality::Levels()[0].samples : 4);
    EXPECT_EQ(q.startNote().empty(), !c.software);
  }
}

}  // namespace
}  // namespace fc
