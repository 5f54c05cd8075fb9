#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Options.h"

namespace fc {
namespace {

std::optional<Options> Parse(std::vector<std::string> args, std::string* error) {
  args.insert(args.begin(), "flipper-cricket");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  return ParseOptions(static_cast<int>(argv.size()), argv.data(), error);
}

TEST(Options, ReadsEveryKindOfValue) {
  std::string error;
  auto o = Parse({"--headless", "--autoplay", "--innings", "20", "--format", "ODI", "--seed", "42", "--table",
                  "plunger", "--data-dir", "/tmp/x", "--team", "8", "--team-feed", "http://127.0.0.1:8765/teams.json",
                  "--index-feed", "HTTPS://feeds.example/index.json"},
                 &error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(o->innings, 20);
  EXPECT_EQ(o->format, "ODI");
  EXPECT_EQ(o->seed, 42u);
  EXPECT_EQ(o->table, "plunger");
  EXPECT_EQ(o->dataDir, "/tmp/x");
  EXPECT_EQ(o->teamSlot, 8);
  EXPECT_EQ(o->teamFeedUrl, "http://127.0.0.1:8765/teams.json");
  EXPECT_EQ(o->indexFeedUrl, "HTTPS://feeds.example/index.json");
}

TEST(Options, AdsAreOnUnlessToldOtherwise) {
  std::string error;
  EXPECT_EQ(Parse({}, &error)->ads, "on");
  for (const char* mode : {"on", "no-fill", "off"}) EXPECT_EQ(Parse({"--ads", mode}, &error)->ads, mode);
}

TEST(Options, BadCommandLinesSayWhatIsWrong) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  } cases[] = {
      {{"--fly"}, "unknown option '--fly' (see --help)"},
      {{"--seed"}, "option '--seed' needs a value"},
      {{"--seed", "-3"}, "bad value '-3' for --seed"},
      {{"--format", "Test"}, "bad value 'Test' for --format"},
      {{"--ads", "none"}, "bad value 'none' for --ads"},
      {{"--team", "9"}, "bad value '9' for --team"},
      {{"--innings", "0", "--autoplay"}, "bad value '0' for --innings"},
      {{"--quit-after", "soon"}, "bad value 'soon' for --quit-after"},
      {{"--innings", "3"}, "--innings needs --autoplay"},
      // The feeds fetch the web only: a local file is no feed.
      {{"--team-feed", "file:///etc/passwd"}, "bad value 'file:///etc/passwd' for --team-feed"},
      {{"--index-feed", "ftp://feeds.example/index.json"}, "bad value 'ftp://feeds.example/index.json' for --index-feed"},
      {{"--index-feed", "https://"}, "bad value 'https://' for --index-feed"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(Parse(c.args, &error)) << c.error;
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace
}  // namespace fc
