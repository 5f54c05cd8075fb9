#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "support/ProgramRun.h"

namespace fc {
namespace {

/// A short seeded autoplay run on each table prints exactly the pinned
/// lines (all but the wall-clock time): the physics, the rules, the random
/// draws and the player are deterministic, in every build type. After a
/// deliberate change, `scripts/pin-golden-run` writes the file anew.
TEST(GoldenRun, ASeededRunPrintsThePinnedLines) {
  std::ifstream in(FC_SOURCE_DIR "/tests/e2e/data/golden-run.txt");
  ASSERT_TRUE(in) << "tests/e2e/data/golden-run.txt is missing";
  std::string line, table, format, expected, got;
  const std::regex header(R"(# --table (\S+) --format (\S+) --innings 2 --seed 3)");
  auto run = [&] {
    if (table.empty()) return;
    auto r = test::RunFlipperCricket({"--headless", "--autoplay", "--memory-store", "--innings", "2", "--seed", "3",
                                      "--table", table, "--format", format});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    got = std::regex_replace(r.out, std::regex(" wall_s=\\S*"), "");
    EXPECT_EQ(got, expected) << "--table " << table << " --format " << format;
  };
  while (std::getline(in, line)) {
    std::smatch m;
    if (std::regex_match(line, m, header)) {
      run();
      table = m[1];
      format = m[2];
      expected.clear();
    } else {
      expected += line + "\n";
    }
  }
  run();
  EXPECT_FALSE(table.empty()) << "no runs pinned";
}

}  // namespace
}  // namespace fc
