#include <map>
#include <string>

#include <gtest/gtest.h>

#include "support/ProgramRun.h"

namespace fc {
namespace {

// A player who holds both bats up, or never touches them, still gets a
// result against a target that cannot be reached: the innings runs to its
// last ball or its tenth wicket within a bound of game time (120 balls of
// at most a few seconds each), on both tables.
TEST(AutoplayStrategies, HoldingOrNeverTouchingTheBatsStillEndsTheInnings) {
  constexpr double kBoundSeconds = 900.0;
  struct Case {
    const char* strategy;
    const char* table;
  } cases[] = {{"hold", "default"}, {"hold", "plunger"}, {"idle", "default"}, {"idle", "plunger"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.strategy) + " on " + c.table);
    auto r = test::RunFlipperCricket({"--headless", "--autoplay", "--memory-store", "--log", "/dev/null", "--innings",
                                      "1", "--seed", "9", "--target", "999", "--strategy", c.strategy, "--table",
                                      c.table});
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto lines = test::Lines(r.out);
    ASSERT_EQ(lines.size(), 2u) << r.out;
    auto f = test::Fields(lines[0]);
    EXPECT_EQ(f["target"], "999");
    EXPECT_EQ(f["result"], "Lost");
    EXPECT_TRUE(f["wickets"] == "10" || f["balls"] == "120") << lines[0];
    EXPECT_LE(std::stod(f["game_s"]), kBoundSeconds) << lines[0];
    EXPECT_EQ(test::Fields(lines[1])["strategy"], c.strategy);
  }
}

}  // namespace
}  // namespace fc
