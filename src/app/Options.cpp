/*
 * Turns the command line into an Options value, or into one message saying why it was refused.
 * Table holds a row for each option, with a setter or a flag pointer into the Options it was
 * given, and Describe hands the rows to a CLI11 parser, for UsageText and ParseOptions alike.
 * ParseOptions runs that parser, then looks at the leftover arguments, and last at combinations
 * that no single setter can judge. A setter may store a value before refusing it, but the Options
 * object is then dropped whole.
 */
#include "app/Options.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include <CLI/CLI.hpp>

#include "assembly/TableLoader.h"

#ifndef FC_VERSION
#error "FC_VERSION must come from the build (the project's version)"
#endif

namespace fc {

namespace {

// The number must fill the whole text: "12x", " 5", "+5" and an empty text fail, and so does a
// number too large for long long. On failure `out` keeps what it held.
bool ParseInt(const std::string& s, long long& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

/// An address the feeds may fetch: http or https, nothing else.
bool IsWebAddress(const std::string& s) {
  auto starts = [&s](const char* prefix) {
    const std::size_t n = std::strlen(prefix);
    if (s.size() <= n) return false;
    for (std::size_t i = 0; i < n; ++i)
      if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
  };
  return starts("http://") || starts("https://");
}

// strtod stops at the first character it cannot use, so "2s" fails the end test. An empty text
// would pass that test and needs its own. "inf" and "nan" parse, which leaves the range to the
// caller; a comparison such as >= 0.0 refuses nan.
bool ParseDouble(const std::string& s, double& out) {
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return !s.empty() && end == s.c_str() + s.size();
}

/// Sets a field from the option's values; false refuses them.
using Setter = std::function<bool(const std::vector<std::string>&)>;

/// An option that takes values (one unless `values` says otherwise).
struct ValueOption {
  const char* name;
  const char* valueName;
  const char* help;
  Setter set;
  // How many words follow the option's name; --export-innings takes two.
  int values = 1;
};

/// An option that is only present or absent.
struct FlagOption {
  const char* names;  ///< CLI11 form: "-h,--help"
  const char* help;
  // Points into the Options given to Table, which must outlive the parser.
  bool* field;
};

/// A value refused by its option's own check; the message is the whole text.
struct BadValue : CLI::ParseError {
  // Thrown from an option's callback while CLI11 parses. Its own type lets ParseOptions tell it
  // from CLI11's errors.
  explicit BadValue(const std::string& text) : CLI::ParseError("BadValue", text, CLI::ExitCodes::ValidationError) {}
};

// Adapts a check of one value to the Setter form, which gets a list; at(0) throws if the list is
// empty.
Setter One(std::function<bool(const std::string&)> set) {
  return [set = std::move(set)](const std::vector<std::string>& v) { return set(v.at(0)); };
}
// Takes any text, even an empty one. Where an empty text makes no sense, the option has its own
// setter or a row among the refused pairs in ParseOptions.
Setter Text(std::string& field) {
  return One([&field](const std::string& v) {
    field = v;
    return true;
  });
}
Setter Address(std::string& field) {
  return One([&field](const std::string& v) {
    field = v;
    return IsWebAddress(v);
  });
}
Setter Integer(int& field, long long lo, long long hi) {
  return One([&field, lo, hi](const std::string& v) {
    long long n;
    // The order matters: `n` is set only once ParseInt has succeeded. The range, both ends
    // included, is checked in long long, so 70000000000 is refused and never reaches the cast to
    // int.
    if (!ParseInt(v, n) || n < lo || n > hi) return false;
    field = static_cast<int>(n);
    return true;
  });
}

/// Every option of the program: adding one is one row here (and its field in
/// Options). The --help text and the man page are made from these rows.
struct OptionTable {
  std::vector<FlagOption> flags;
  std::vector<ValueOption> values;
};

// The rows keep references to `o`, so it must stay alive and in place as long as the table or a
// parser made from it is used.
OptionTable Table(Options& o) {
  OptionTable t;
  t.flags = {
      {"-h,--help", "print this help and exit", &o.help},
      {"-V,--version", "print the version and exit", &o.version},
      {"--headless", "no window, no GL, no sound", &o.headless},
      {"--autoplay", "let a simple player work the bats and the bowler", &o.autoplay},
      {"--memory-store", "keep the saves in memory only", &o.memoryStore},
      {"--fullscreen", "start full screen", &o.fullscreen},
      {"--perf", "show the performance overlay (F3 shows and hides it)", &o.perf},
      {"--list-controls", "print every control id with the operation it calls", &o.listControls},
  };
  t.values = {
      {"--table", "NAME", "table to play on (data/tables/NAME.json: default, plunger)", One([&o](const std::string& v) {
         // A name of data/tables/, never a path: "../x" must not reach other files.
         o.table = v;
         return TableLoader::IsTableName(v);
       })},
      {"--table-file", "PATH", "play on the table file PATH (its base tables are looked for beside it)",
       Text(o.tableFile)},
      {"--data-dir", "DIR", "folder of the saves (default $XDG_DATA_HOME/flipper-cricket)", Text(o.dataDir)},
      {"--seed", "N", "seed of every random choice (repeatable runs)", One([&o](const std::string& v) {
         long long n;
         // Read as a signed number, so the largest seed accepted is 9223372036854775807.
         if (!ParseInt(v, n) || n < 0) return false;
         o.seed = static_cast<std::uint64_t>(n);
         return true;
       })},
      {"--log", "FILE", "device log (default: standard error and the log file below)", Text(o.logFile)},
      {"--width", "W", "window width (default 540, portrait)", Integer(o.width, 160, 8192)},
      {"--height", "H", "window height (default 960)", Integer(o.height, 160, 8192)},
      {"--script", "FILE|-", "drive the screens by widget id (in the window too)", Text(o.script)},
      {"--innings", "N", "with --headless --autoplay: play N innings, print each result",
       Integer(o.innings, 1, 100000)},
      {"--format", "T20|ODI", "format the autoplay player chooses (default T20)", One([&o](const std::string& v) {
         o.format = v;
         return v == "T20" || v == "ODI";
       })},
      {"--team", "SLOT", "team slot 1-8 the autoplay player chooses (default 1)", Integer(o.teamSlot, 1, 8)},
      {"--strategy", "NAME",
       "how the autoplay player works the bats: watch (looks and aims,\n"
       "the default); watch:late=MS,error=MS,skip=P (the same with a\n"
       "person's hands: MS late, an early-or-late error of that standard\n"
       "deviation, a share P of the chances let go); mash:SEED (random\n"
       "presses at a person's pace, blind); flap:N (both up N frames,\n"
       "down N, blind); hold (both held up); idle (never touches a bat)",
       One([&o](const std::string& v) {
         auto s = AutoplayStrategy::Parse(v);
         // A text that does not parse leaves the strategy as it was.
         if (s) o.strategy = *s;
         return s.has_value();
       })},
      // What the own-target field takes: a larger one would be refused there.
      {"--target", "N", "every autoplayed innings chases N, as if typed as the target", Integer(o.target, 1, 9999)},
      {"--screenshot", "FILE", "with --quit-after: save the last frame as PNG", Text(o.screenshot)},
      {"--quit-after", "SECONDS", "quit after so many real seconds",
       One([&o](const std::string& v) { return ParseDouble(v, o.quitAfter) && o.quitAfter >= 0.0; })},
      {"--layout-out", "FILE", "keep FILE up to date with where the window drew each widget", Text(o.layoutOut)},
      {"--frame-log", "FILE", "write one line a frame: time, frame and CPU ms, physics, steps, drawn, work ms",
       Text(o.frameLog)},
      {"--ads", "on|no-fill|off", "house ads; no-fill: nothing ever loads; off: none at all",
       One([&o](const std::string& v) {
         o.ads = v;
         return v == "on" || v == "no-fill" || v == "off";
       })},
      {"--ad-gap", "SECONDS", "seconds of play at least between two full-screen ads (default 180)",
       One([&o](const std::string& v) { return ParseDouble(v, o.adGap) && o.adGap >= 0.0 && o.adGap <= 86400.0; })},
      {"--replay", "ID|FILE",
       "headless: play an innings again from its replay (an innings id of\n"
       "the saves, or a file --export-innings wrote) and print its line",
       One([&o](const std::string& v) {
         o.replay = v;
         // An empty text is refused, because the checks in ParseOptions take an empty `replay` to
         // mean that the option was not given.
         return !v.empty();
       })},
      {"--export-innings", "last|ID FILE", "write the replay of an innings of the saves to FILE (JSON)",
       [&o](const std::vector<std::string>& v) {
         // Only for the check: exportInnings keeps the text as typed. "last" and "7" pass, "0" and
         // "7a" do not.
         long long id;
         o.exportInnings = v.at(0);
         o.exportFile = v.at(1);
         return !o.exportFile.empty() && (v.at(0) == "last" || (ParseInt(v.at(0), id) && id > 0));
       },
       2},
      {"--team-feed", "URL", "address of the team data feed (http or https)", Address(o.teamFeedUrl)},
      {"--index-feed", "URL", "address of the team index feed (http or https)", Address(o.indexFeedUrl)},
  };
  return t;
}

/// The parser of the table's options, writing into `o`.
void Describe(CLI::App& app, Options& o) {
  app.set_help_flag();  // -h/--help is one of our own flags: the checks still run
  app.allow_extras();   // refused below, with our own words
  // Defaults reach only the options added after this line, so it stays above the loops. With
  // TakeLast, "--seed 1 --seed 2" gives 2 and is no error.
  app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  app.get_formatter()->column_width(26);
  app.footer(
      "Without --log, the log also goes to $XDG_STATE_HOME/flipper-cricket/flipper-cricket.log\n"
      "(default ~/.local/state/flipper-cricket/), with the times; the last runs' logs are kept\n"
      "as flipper-cricket.log.1 to .3, and a crash leaves crash.txt there (the signal and the\n"
      "last lines of the log).");
  OptionTable t = Table(o);
  for (const FlagOption& f : t.flags) app.add_flag(f.names, *f.field, f.help);
  for (ValueOption& v : t.values) {
    std::string name = v.name;
    // The parser keeps this callback after `t` is gone, so the callback takes over the setter and
    // has its own copy of the name.
    CLI::Option* opt = app.add_option(
        v.name,
        [name, set = std::move(v.set)](const CLI::results_t& given) {
          if (!set(given)) {
            std::string text;
            // Joins the words with spaces, so the values "0" and "out.json" are shown as '0
            // out.json'.
            for (const std::string& g : given) text += (text.empty() ? "" : " ") + g;
            throw BadValue("bad value '" + text + "' for " + name);
          }
          return true;
        },
        v.help);
    opt->type_name(v.valueName)->expected(v.values)->type_size(v.values);
  }
}

/// The option named at the start of one of CLI11's messages ("--seed: ...").
std::string NamedOption(const std::string& message) {
  // rfind from position 0 tests the prefix only. "--seed: text" gives "--seed"; a message without
  // the dashes or the colon gives an empty string, and the caller then shows the message as it is.
  const std::size_t colon = message.find(':');
  return message.rfind("--", 0) == 0 && colon != std::string::npos ? message.substr(0, colon) : std::string();
}

}  // namespace

std::string UsageText() {
  // Nothing is parsed into this object; the rows just need fields to refer to. It is declared
  // before the parser, so it is destroyed after it.
  Options o;
  CLI::App app("A limited-overs cricket innings on a pinball table.", "flipper-cricket");
  Describe(app, o);
  return app.help();
}

const char* VersionText() { return "flipper-cricket " FC_VERSION "\n"; }

std::optional<Options> ParseOptions(int argc, char** argv, std::string* error) {
  Options o;
  CLI::App app("", "flipper-cricket");
  Describe(app, o);
  // BadValue and ArgumentMismatch are both kinds of ParseError, so their handlers must stand
  // before the general one.
  try {
    app.parse(argc, argv);
  } catch (const BadValue& e) {
    *error = e.what();
    return std::nullopt;
  } catch (const CLI::ArgumentMismatch& e) {
    const std::string name = NamedOption(e.what());
    *error = name.empty() ? std::string(e.what()) : "option '" + name + "' needs a value";
    return std::nullopt;
  } catch (const CLI::ParseError& e) {
    *error = e.what();
    return std::nullopt;
  }
  // What CLI11 did not take: a bare "--" ends the options (and is harmless on
  // its own); anything else is refused, since the game takes no arguments.
  bool afterMark = false;
  for (const std::string& extra : app.remaining()) {
    // Only the first "--" is skipped. In "-- --x" the second word counts as an unexpected
    // argument, not as an unknown option, and so does a second "--".
    if (extra == "--" && !afterMark) {
      afterMark = true;
      continue;
    }
    // A lone "-" is one character long and so is called an argument.
    const bool option = !afterMark && extra.size() > 1 && extra[0] == '-';
    *error = (option ? "unknown option '" : "unexpected argument '") + extra + "' (see --help)";
    return std::nullopt;
  }
  // Options of the autoplay player that mean nothing without it.
  const struct {
    // Judged by value, not by presence: the setters refuse --innings and --target below 1, so
    // above 0 means given. "--strategy watch" passes without --autoplay, as it names the default.
    const char* name;
    bool given;
  } needAutoplay[] = {
      {"--innings", o.innings > 0},
      {"--target", o.target > 0},
      {"--strategy", o.strategy.Name() != "watch"},
  };
  for (const auto& n : needAutoplay)
    if (n.given && !o.autoplay) {
      *error = std::string(n.name) + " needs --autoplay";
      return std::nullopt;
    }
  // Pairs that cannot both be meant: one would be silently ignored.
  const bool dataDirGiven = app.count("--data-dir") > 0, screenshotGiven = app.count("--screenshot") > 0;
  // Counted because a value equal to the default is still a choice: "--width 540" must keep the
  // stored window place from being used.
  o.windowGiven = app.count("--width") > 0 || app.count("--height") > 0 || app.count("--fullscreen") > 0;
  const struct {
    bool both;
    const char* why;
  } refused[] = {
      {dataDirGiven && o.dataDir.empty(), "--data-dir needs a folder (an empty one would mean the player's own saves)"},
      {dataDirGiven && o.memoryStore,
       "--memory-store and --data-dir: keep the saves in memory or in a folder, not both"},
      {screenshotGiven && o.headless, "--screenshot needs the window: it cannot be used with --headless"},
      {screenshotGiven && o.screenshot.empty(), "--screenshot needs a file name"},
      {!o.script.empty() && o.innings > 0, "--script and --innings: a script plays what it says; leave out --innings"},
      {!o.replay.empty() && (o.autoplay || !o.script.empty()),
       "--replay plays the recorded inputs: leave out --autoplay and --script"},
      {!o.replay.empty() && !o.exportInnings.empty(), "--replay and --export-innings: one at a time"},
  };
  // The first true row gives the message, so an empty --data-dir together with --memory-store is
  // reported as the missing folder.
  for (const auto& r : refused)
    if (r.both) {
      *error = r.why;
      return std::nullopt;
    }
  return o;
}

}  // namespace fc
