#include <map>
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "support/ProgramRun.h"

namespace fc {
namespace {

std::map<std::string, std::string> Fields(const std::string& line) {
  std::map<std::string, std::string> out;
  static const std::regex field(R"re((\w+)=("([^"]*)"|\S+))re");
  for (auto it = std::sregex_iterator(line.begin(), line.end(), field); it != std::sregex_iterator(); ++it)
    out[(*it)[1]] = (*it)[3].matched ? (*it)[3].str() : (*it)[2].str();
  return out;
}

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
    auto f = Fields(lines[0]);
    EXPECT_EQ(f["target"], "999");
    EXPECT_EQ(f["result"], "Lost");
    EXPECT_TRUE(f["wickets"] == "10" || f["balls"] == "120") << lines[0];
    EXPECT_LE(std::stod(f["game_s"]), kBoundSeconds) << lines[0];
    EXPECT_EQ(Fields(lines[1])["strategy"], c.strategy);
  }
}

}  // namespace
}  // namespace fc
