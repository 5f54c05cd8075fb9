/*
 * Feeds command lines to ParseOptions and checks the options it returns or the error it words.
 * Parse turns a list of arguments into the argc and argv that a program receives. A good line
 * gives a value and a bad one gives none, with the message in error. The autoplay strategies are
 * also parsed directly, to check their names, limits and key patterns.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Options.h"

namespace fc {
namespace {

std::optional<Options> Parse(std::vector<std::string> args, std::string* error) {
  // The program's name takes the first place, as in a real argv. It must go in before the pointers
  // are collected, because inserting moves the strings and would leave the pointers dangling.
  args.insert(args.begin(), "flipper-cricket");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  return ParseOptions(static_cast<int>(argv.size()), argv.data(), error);
}

TEST(Options, ReadsEveryKindOfValue) {
  std::string error;
  // --autoplay is given as well because --innings is refused without it. The capitals in the
  // second feed's "HTTPS" check that the scheme is accepted in either case, and the address is
  // kept as it was typed.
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
  EXPECT_EQ(Parse({}, &error)->adGap, 180.0) << "three minutes of play between two full-screen ads";
  EXPECT_EQ(Parse({"--ad-gap", "2.5"}, &error)->adGap, 2.5);
}

TEST(Options, TheAutoplayStrategiesAndTargetReadBack) {
  // These names are written just as Name() writes them, so each must come back unchanged. They
  // include values at a limit, such as an error of 2000 and a skip of 0.
  for (const char* name : {"watch", "flap:4", "flap:12", "flap:600", "hold", "idle", "watch:late=50",
                           "watch:late=25,error=100,skip=0.1", "watch:error=2000", "watch:skip=0", "mash:7"}) {
    std::string error;
    auto o = Parse({"--autoplay", "--strategy", name, "--target", "999"}, &error);
    ASSERT_TRUE(o) << name << ": " << error;
    EXPECT_EQ(o->strategy.Name(), name);
    EXPECT_EQ(o->target, 999);
  }
  std::string error;
  auto o = Parse({"--autoplay"}, &error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->strategy.Name(), "watch") << "the default";
  // Zero can mean "not given" because the command line itself refuses "--target 0".
  EXPECT_EQ(o->target, 0) << "the game's own target";
  // flap:N: N frames up, then N down.
  AutoplayStrategy flap = *AutoplayStrategy::Parse("flap:3");
  std::string pattern;
  // With N = 3, frames 0 to 2 are up, 3 to 5 down and 6 to 8 up again, so twelve frames show two
  // full rounds.
  for (long frame = 0; frame < 12; ++frame) pattern += flap.BlindPressed(frame) ? 'U' : 'd';
  EXPECT_EQ(pattern, "UUUdddUUUddd");
  EXPECT_TRUE(AutoplayStrategy::Parse("hold")->BlindPressed(7));
  // The parts are given in the opposite order to the one Name() uses, and the delay is left out,
  // so it must read as 0. A skip of 0.25 is exact in binary, which makes the plain comparison
  // below sound.
  const AutoplayStrategy hands = *AutoplayStrategy::Parse("watch:skip=0.25,error=40");
  EXPECT_EQ(hands.kind, AutoplayStrategy::Kind::Watch);
  EXPECT_EQ(hands.lateMs, 0);
  EXPECT_EQ(hands.errorMs, 40);
  EXPECT_EQ(hands.skip, 0.25f);
  EXPECT_EQ(hands.Name(), "watch:error=40,skip=0.25") << "read back in one order";
  // Covers empty and missing values, a value just past the limit (2001), a part given twice, an
  // unknown part, a trailing comma and a wrong capital. "nan" needs its own row because it
  // compares false with both ends of a range.
  for (const char* bad :
       {"watch:", "watch:late=-1", "watch:late=2001", "watch:late=5,late=6", "watch:skip=1.5", "watch:skip=nan",
        "watch:foo=1", "watch:late", "watch:late=5,", "mash:", "mash:x", "mash:-1", "flap:0", "Watch"})
    EXPECT_FALSE(AutoplayStrategy::Parse(bad)) << bad;
  EXPECT_FALSE(AutoplayStrategy::Parse("idle")->BlindPressed(7));
}

TEST(Options, TheGnuFormsReadTheSame) {
  struct Case {
    // No row may be empty: the checks below label their messages with the first argument.
    std::vector<std::string> args;
    std::string table;
    // Asking for help or the version is only noted and the rest is still read, which is why the
    // last row expects both the version flag and the "plunger" table.
    bool headless, help, version;
  } cases[] = {
      {{"--table=plunger"}, "plunger", false, false, false},
      {{"--table", "plunger", "--table=default"}, "default", false, false, false},  // the last one given wins
      {{"--headless", "--"}, "default", true, false, false},                        // "--" ends the options
      {{"--"}, "default", false, false, false},
      {{"-h"}, "default", false, true, false},
      {{"--help"}, "default", false, true, false},
      {{"-V"}, "default", false, false, true},
      {{"--version", "--table=plunger"}, "plunger", false, false, true},
  };
  for (const Case& c : cases) {
    std::string error;
    auto o = Parse(c.args, &error);
    ASSERT_TRUE(o) << c.args.front() << ": " << error;
    EXPECT_EQ(o->table, c.table) << c.args.front();
    EXPECT_EQ(o->headless, c.headless) << c.args.front();
    EXPECT_EQ(o->help, c.help) << c.args.front();
    EXPECT_EQ(o->version, c.version) << c.args.front();
  }
  std::string error;
  // A lone "-" starts like an option, and the folder has a second "=" in it; both have to arrive
  // whole as values.
  auto o = Parse({"--seed=7", "--data-dir=/tmp/with=sign", "--script=-"}, &error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->seed, 7u);
  EXPECT_EQ(o->dataDir, "/tmp/with=sign") << "only the first '=' splits";
  EXPECT_EQ(o->script, "-") << "'-' is a value: standard input";
}

TEST(Options, BadCommandLinesSayWhatIsWrong) {
  // Each row breaks one rule, so that one message is expected. "--innings 0" therefore comes with
  // --autoplay, without which the missing partner would be a second mistake. An empty value after
  // "=" counts as missing, while an empty argument after --data-dir is taken as a value and
  // refused with its own reason.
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
      {{"--ad-gap", "-1"}, "bad value '-1' for --ad-gap"},
      {{"--ad-gap", "nan"}, "bad value 'nan' for --ad-gap"},
      {{"--innings", "3"}, "--innings needs --autoplay"},
      // The feeds fetch the web only: a local file is no feed.
      {{"--team-feed", "file:///etc/passwd"}, "bad value 'file:///etc/passwd' for --team-feed"},
      {{"--index-feed", "ftp://feeds.example/index.json"},
       "bad value 'ftp://feeds.example/index.json' for --index-feed"},
      {{"--index-feed", "https://"}, "bad value 'https://' for --index-feed"},
      {{"--target", "300"}, "--target needs --autoplay"},
      // Pairs where one would be silently ignored, and the empty folder that
      // would mean the player's own saves.
      {{"--data-dir", ""}, "--data-dir needs a folder (an empty one would mean the player's own saves)"},
      {{"--memory-store", "--data-dir", "/tmp/x"},
       "--memory-store and --data-dir: keep the saves in memory or in a folder, not both"},
      {{"--headless", "--screenshot", "a.png"}, "--screenshot needs the window: it cannot be used with --headless"},
      {{"--autoplay", "--script", "s.txt", "--innings", "3"},
       "--script and --innings: a script plays what it says; leave out --innings"},
      {{"--strategy", "hold"}, "--strategy needs --autoplay"},
      {{"--autoplay", "--target", "0"}, "bad value '0' for --target"},
      {{"--autoplay", "--target", "10000"}, "bad value '10000' for --target"},
      {{"--autoplay", "--strategy", "dance"}, "bad value 'dance' for --strategy"},
      {{"--autoplay", "--strategy", "flap:0"}, "bad value 'flap:0' for --strategy"},
      {{"--autoplay", "--strategy", "flap:"}, "bad value 'flap:' for --strategy"},
      {{"--autoplay", "--strategy", "flap:4x"}, "bad value 'flap:4x' for --strategy"},
      {{"--autoplay", "--strategy", "flap:-2"}, "bad value 'flap:-2' for --strategy"},
      {{"--table=../tables/x"}, "bad value '../tables/x' for --table"},
      {{"--seed="}, "option '--seed' needs a value"},
      {{"--fly=3"}, "unknown option '--fly=3' (see --help)"},
      {{"innings"}, "unexpected argument 'innings' (see --help)"},
      // After "--" nothing is an option: the game takes no arguments.
      {{"--", "--headless"}, "unexpected argument '--headless' (see --help)"},
  };
  for (const Case& c : cases) {
    std::string error;
    // The row's message labels a failure here, as several rows begin with the same option. The
    // next check compares the whole text, so any change of wording in the parser has to be made in
    // this table too.
    EXPECT_FALSE(Parse(c.args, &error)) << c.error;
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace
}  // namespace fc
