#include "engine/LogLine.h"

#include <gtest/gtest.h>

namespace fc {
namespace {

TEST(LogLine, OutsideTextsCannotForgeALineDriveTheTerminalOrLeakAPassword) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"HTTP GET http://a.example/x: 404", "HTTP GET http://a.example/x: 404"},
      {"picture http://a/x\nFAKE LOG LINE: saves are off", "picture http://a/x\\nFAKE LOG LINE: saves are off"},
      {"name \x1b[2J\x1b]0;owned\x07 end", "name \\e[2J\\e]0;owned\\x07 end"},
      {"cr\rtab\tdel\x7f", "cr\\rtab\\tdel\\x7f"},
      {"C1 \xc2\x9b"
       "31m and U+00A0 \xc2\xa0 kept",
       "C1 \\u009b31m and U+00A0 \xc2\xa0 kept"},
      {"bad UTF-8 \xff\xc3 end", "bad UTF-8 \\xff\\xc3 end"},
      {"Team feed http://player:s3cret@feeds.example/teams.json: not a JSON object",
       "Team feed http://***@feeds.example/teams.json: not a JSON object"},
      {"two https://u@a.example/ and http://u:p@b.example:8080/x?q=a@b",
       "two https://***@a.example/ and http://***@b.example:8080/x?q=a@b"},
      {"no host part mailto:x@y and ftp://@h/", "no host part mailto:x@y and ftp://***@h/"},
      {"Nishant Ng\xc3\xa1 \xe2\x80\x94 kept", "Nishant Ng\xc3\xa1 \xe2\x80\x94 kept"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(LogLine::Clean(c.in), c.out);
    EXPECT_EQ(LogLine::Clean(LogLine::Clean(c.in)), LogLine::Clean(c.in)) << "cleaning twice changed it";
  }
}

}  // namespace
}  // namespace fc
