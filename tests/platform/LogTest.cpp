#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/TempFolder.h"
#include "platform/files/FileLog.h"
#include "platform/files/StreamLog.h"

namespace fc {
namespace {

// Each call is one line: the text as given, but a line break or another
// control character in it written as a visible escape, then one newline.
using namespace std::string_literals;
const std::vector<std::string> kLines = {"prefs: saved", "", "two\nlines", "nul\0byte"s, "last"};
const std::string kWritten = "prefs: saved\n\ntwo\\nlines\nnul\\x00byte\nlast\n"s;

TEST(Logs, AStreamLogWritesEachTextAsOneLineThenANewline) {
  std::ostringstream out;
  StreamLog log(out);
  for (const auto& line : kLines) log.Write(line);
  EXPECT_EQ(out.str(), kWritten);
}

TEST(Logs, AFileLogAppendsToWhatEarlierRunsWrote) {
  test::TempFolder tmp;
  const std::string file = tmp.WriteFile("game.log", "earlier run\n");
  {
    FileLog log(file);
    ASSERT_TRUE(log.ok()) << log.error();
    log.Write(kLines[0]);
    EXPECT_EQ(test::TempFolder::ReadFile(file), "earlier run\n" + kLines[0] + "\n") << "not flushed at once";
    for (std::size_t i = 1; i < kLines.size(); ++i) log.Write(kLines[i]);
  }
  EXPECT_EQ(test::TempFolder::ReadFile(file), "earlier run\n" + kWritten);
}

TEST(Logs, AFileLogThatCannotOpenItsFileSaysWhy) {
  test::TempFolder tmp;
  tmp.WriteFile("afile", "x");
  FileLog log(tmp / "afile/game.log");
  EXPECT_FALSE(log.ok());
  EXPECT_FALSE(log.error().empty());
}

}  // namespace
}  // namespace fc
