/*
 * Checks a log that puts a time before each line in its file and echoes the bare line to an
 * optional stream. A new run, or a file past its size limit, moves the current file to the suffix
 * .1 and starts afresh, with older files shifting up. The tests read the files back through
 * Texts(), which checks and strips the times.
 */
#include <regex>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/TempFolder.h"
#include "platform/files/StateLog.h"

namespace fc {
namespace {

// Group 1 is the text after the time and may be empty, so an empty line still matches through the
// space before it.
const std::regex kTimedLine(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} [+-]\d{4} (.*))");

/// The texts of a log file's lines, checking each starts with its time.
std::vector<std::string> Texts(const std::string& file) {
  std::vector<std::string> texts;
  // A file that cannot be opened reads as empty and gives no texts, so a missing log fails the
  // caller's comparison.
  std::istringstream in(test::TempFolder::ReadFile(file));
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    EXPECT_TRUE(std::regex_match(line, m, kTimedLine)) << "no time: " << line;
    texts.push_back(m[1]);
  }
  return texts;
}

TEST(StateLog, EachRunStartsAFileAndKeepsTheLastThree) {
  test::TempFolder tmp;
  const std::string folder = tmp / "state/flipper-cricket";  // made with its parents
  // Each log is closed before the next run opens its own. After five runs the current file holds
  // run 5, .1 to .3 go back to run 2, and run 1 is gone.
  for (int run = 1; run <= 5; ++run) {
    StateLog log(folder, nullptr);
    ASSERT_TRUE(log.ok()) << log.error();
    log.Write("run " + std::to_string(run));
  }
  const std::string base = folder + "/flipper-cricket.log";
  EXPECT_EQ(Texts(base), std::vector<std::string>{"run 5"});
  EXPECT_EQ(Texts(base + ".1"), std::vector<std::string>{"run 4"});
  EXPECT_EQ(Texts(base + ".3"), std::vector<std::string>{"run 2"});
  EXPECT_FALSE(std::filesystem::exists(base + ".4")) << "the oldest run is dropped";
}

TEST(StateLog, StandardErrorGetsTheLinesAsGivenAndTheFileWithTheirTimes) {
  test::TempFolder tmp;
  std::ostringstream echo;
  StateLog log(tmp.path(), &echo);
  log.Write("prefs: saved");
  log.Write("");
  EXPECT_EQ(echo.str(), "prefs: saved\n\n");
  EXPECT_EQ(Texts(log.path()), (std::vector<std::string>{"prefs: saved", ""})) << "written at once";
}

TEST(StateLog, ALongRunMovesToAFreshFileAtItsSizeLimit) {
  test::TempFolder tmp;
  StateLog log(tmp.path(), nullptr);
  const std::string line(1000, 'x');
  long written = 0;
  // The second condition ends the loop after about twice the limit if no move ever happens.
  while (!std::filesystem::exists(log.path() + ".1") && written < 2 * StateLog::kMaxBytes / 1000) {
    log.Write(line);
    ++written;
  }
  log.Write("after");
  const auto moved = std::filesystem::file_size(log.path() + ".1");
  // The line that crosses the limit is still written whole to the old file, which thus ends less
  // than one line over: 1000 characters, the time and a newline, well within the 2000 allowed.
  EXPECT_GT(moved, static_cast<std::uintmax_t>(StateLog::kMaxBytes));
  EXPECT_LT(moved, static_cast<std::uintmax_t>(StateLog::kMaxBytes) + 2000) << "not moved at its limit";
  // The move belongs to the write that crossed the limit; left to the next write, it would put an
  // x line here before "after".
  EXPECT_EQ(Texts(log.path()), std::vector<std::string>{"after"});
}

TEST(StateLog, AFolderThatCannotBeMadeSaysWhyAndLosesNoLine) {
  test::TempFolder tmp;
  // A plain file stands where a parent folder is needed, so making the folder fails whatever the
  // user's permissions.
  const std::string file = tmp.WriteFile("not-a-folder", "");
  std::ostringstream echo;
  StateLog log(file + "/flipper-cricket", &echo);
  EXPECT_FALSE(log.ok());
  EXPECT_NE(log.error().find("cannot make the log folder " + file + "/flipper-cricket"), std::string::npos)
      << log.error();
  log.Write("still seen");
  EXPECT_EQ(echo.str(), "still seen\n");
}

}  // namespace
}  // namespace fc
