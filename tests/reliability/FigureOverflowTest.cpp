// Figures read from the store may sit at the very end of a 32-bit integer;
// an innings on top of them holds them there, says so in the log, and
// never overflows (the sanitizer build stops at any signed overflow).
#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "platform/RawPrefsFile.h"
#include "platform/TempFolder.h"
#include "platform/files/SqlitePrefsStore.h"
#include "reliability/Records.h"
#include "support/ProgramRun.h"
#include "support/SceneFixture.h"

namespace fc {
namespace {

TEST(FigureOverflow, CareerFiguresAtTheirLargestAreHeldThereWithALogLine) {
  test::TempFolder saves;
  {
    test::CapturingLog quiet;
    SqlitePrefsStore store(saves.path(), &quiet);
    for (const char* key : {"AchGames", "AchWins", "AchRuns", "FiftyScore", "HundredScore", "HighScoreText"})
      store.SetInt(key, INT_MAX);
    ASSERT_TRUE(store.Flush());
  }
  const test::ProgramResult r = test::RunFlipperCricket(
      {"--headless", "--autoplay", "--innings", "2", "--seed", "5", "--data-dir", saves.path()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.err.find("AchGames is held at 2147483647"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("AchRuns is held at 2147483647"), std::string::npos) << r.err;
  EXPECT_EQ(r.out.find("=-"), std::string::npos) << "a figure went negative: " << r.out;

  const auto ints = test::RawPrefsFile(saves / SqlitePrefsStore::kFileName).Integers();
  const test::Records records = test::Records::Read([&ints](const std::string& key) {
    auto it = ints.find(key);
    return it == ints.end() ? 0 : it->second;
  });
  EXPECT_EQ(records.games, INT_MAX);
  EXPECT_EQ(records.runs, INT_MAX);
  EXPECT_EQ(records.Inconsistency(), "");
}

}  // namespace
}  // namespace fc
