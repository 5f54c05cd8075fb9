// A score that grows counts up in the drawing; what it says is final at once.
#include <gtest/gtest.h>

#include "platform/window/CountUp.h"

namespace fc {
namespace {

// The clock is passed in as a plain number of seconds, so the test steps through frames of 1/60 s
// without waiting.
TEST(CountUp, ARiseCountsUpWithinItsTimeAndEndsOnTheText) {
  CountUp count(0.4);
  EXPECT_EQ(count.Shown("scoreText", "Total: 140  for  ", 0.0), "Total: 140  for  ") << "first seen: as it is";
  const std::string final = "Total: 144  for  ";
  std::string last = count.Shown("scoreText", final, 1.0 / 60.0);
  EXPECT_EQ(last, "Total: 140  for  ") << "the count starts from the value shown";
  int changes = 0;
  for (double t = 2.0 / 60.0; t < 0.4; t += 1.0 / 60.0) {
    const std::string shown = count.Shown("scoreText", final, t);
    // These are string comparisons; they agree with the numbers because 140 to 144 all have three
    // digits and the same text around them.
    EXPECT_LE(shown, final);
    EXPECT_GE(shown, last) << "never down during a count";
    changes += shown != last;
    last = shown;
  }
  EXPECT_GE(changes, 3) << "each run is seen on its way";
  // The rise was first seen at 1/60 s, so its 0.4 s end near 0.417; 0.45 is past that.
  EXPECT_EQ(count.Shown("scoreText", final, 0.45), final);
}

TEST(CountUp, FallsAndTextsWithoutANumberOrLongUnseenShowAtOnce) {
  struct Case {
    const char* name;
    const char* before;
    double gap;  ///< seconds between the two calls
    const char* after;
  };
  const Case cases[] = {
      {"a new innings starts from 0", "Total: 87  for  ", 0.02, "Total: 0  for  "},
      {"no number", "Total: 87  for  ", 0.02, "Paused"},
      {"shown again after a while", "Total: 3  for  ", 5.0, "Total: 60  for  "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CountUp count(0.4);
    count.Shown("w", c.before, 10.0);
    // In the first two cases only 0.02 s of a possible 0.4 s has passed, so the new text cannot be
    // the end of a count.
    EXPECT_EQ(count.Shown("w", c.after, 10.0 + c.gap), c.after);
  }
}

TEST(CountUp, ARiseDuringACountGoesOnFromTheValueShownAndWidgetsCountApart) {
  CountUp count(0.4);
  count.Shown("a", "10", 0.0);
  count.Shown("b", "5", 0.0);
  count.Shown("a", "20", 0.01);
  const std::string mid = count.Shown("a", "20", 0.2);
  ASSERT_GT(mid, "10");
  ASSERT_LT(mid, "20");
  // The new target restarts the count from the last value drawn, so the first call with 24 must
  // repeat mid exactly.
  EXPECT_EQ(count.Shown("a", "24", 0.21), mid) << "no jump back to 20, nor on to 24";
  EXPECT_EQ(count.Shown("b", "5", 0.21), "5");
  EXPECT_EQ(count.Shown("a", "24", 0.7), "24");
}

}  // namespace
}  // namespace fc
