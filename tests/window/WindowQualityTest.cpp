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
  EXPECT_LT(q.sceneScale(), 1.0f);
  EXPECT_EQ(q.samples(), 1);

  q.SetLevel(2, false);
  EXPECT_TRUE(q.settings().shadows);
  EXPECT_LT(q.sceneScale(), 1.0f) << "the resolution waits for applyExpensiveChanges";
  EXPECT_EQ(q.samples(), 1);

  q.SetLevel(2, true);
  EXPECT_EQ(q.sceneScale(), 1.0f);
  EXPECT_GT(q.samples(), 1);

  for (int bad : {-1, 3, 99}) {
    q.SetLevel(bad, true);
    EXPECT_EQ(q.level(), 2) << bad;
  }
}

}  // namespace
}  // namespace fc
