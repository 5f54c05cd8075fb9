#include "app/Options.h"

#include <cctype>
#include <charconv>
#include <cstring>
#include <cstdlib>
#include <functional>
#include <map>

#include "assembly/TableLoader.h"

namespace fc {

const char* UsageText() {
  return "usage: flipper-cricket [options]\n"
         "  --table NAME           table to play on (data/tables/NAME.json; default, plunger)\n"
         "  --table-file PATH      play on the table file PATH (its base tables are looked for beside it)\n"
         "  --data-dir DIR         folder of the saves (default $XDG_DATA_HOME/flipper-cricket)\n"
         "  --memory-store         keep the saves in memory only\n"
         "  --seed N               seed of every random choice (repeatable runs)\n"
         "  --log FILE             device log (default: standard error)\n"
         "  --width W --height H   window size (default 540x960, portrait)\n"
         "  --fullscreen           start full screen\n"
         "  --headless             no window, no GL, no sound\n"
         "  --script FILE|-        drive the screens by widget id (in the window too)\n"
         "  --autoplay             let a simple player work the bats and the bowler\n"
         "  --innings N            with --headless --autoplay: play N innings, print each result\n"
         "  --format T20|ODI       format the autoplay player chooses (default T20)\n"
         "  --team SLOT            team slot 1-8 the autoplay player chooses (default 1)\n"
         "  --strategy NAME        how the autoplay player works the bats: watch (looks and aims,\n"
         "                         the default), flap:N (both up N frames, down N, blind),\n"
         "                         hold (both held up), idle (never touches a bat)\n"
         "  --target N             every autoplayed innings chases N, as if typed as the target\n"
         "  --screenshot FILE      with --quit-after: save the last frame as PNG\n"
         "  --quit-after SECONDS   quit after so many real seconds\n"
         "  --layout-out FILE      keep FILE up to date with where the window drew each widget\n"
         "  --ads on|no-fill|off   house ads; no-fill: nothing ever loads; off: none at all\n"
         "  --team-feed URL        address of the team data feed (http or https)\n"
         "  --index-feed URL       address of the team index feed (http or https)\n"
         "  --list-controls        print every control id with the operation it calls\n"
         "  --version, --help\n";
}

namespace {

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

bool ParseDouble(const std::string& s, double& out) {
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return !s.empty() && end == s.c_str() + s.size();
}

}  // namespace

std::optional<Options> ParseOptions(int argc, char** argv, std::string* error) {
  Options o;
  using Setter = std::function<bool(const std::string&)>;
  auto text = [](std::string& field) { return Setter([&field](const std::string& v) { field = v; return true; }); };
  auto address = [](std::string& field) {
    return Setter([&field](const std::string& v) {
      field = v;
      return IsWebAddress(v);
    });
  };
  auto integer = [](int& field, long long lo, long long hi) {
    return Setter([&field, lo, hi](const std::string& v) {
      long long n;
      if (!ParseInt(v, n) || n < lo || n > hi) return false;
      field = static_cast<int>(n);
      return true;
    });
  };
  const std::map<std::string, Setter> withValue = {
      {"--script", text(o.script)},
      {"--table", [&o](const std::string& v) {
         // A name of data/tables/, never a path: "../x" must not reach other files.
         o.table = v;
         return TableLoader::IsTableName(v);
       }},
      {"--table-file", text(o.tableFile)},
      {"--data-dir", text(o.dataDir)},
      {"--log", text(o.logFile)},
      {"--screenshot", text(o.screenshot)},
      {"--layout-out", text(o.layoutOut)},
      {"--team-feed", address(o.teamFeedUrl)},
      {"--index-feed", address(o.indexFeedUrl)},
      {"--innings", integer(o.innings, 1, 100000)},
      {"--team", integer(o.teamSlot, 1, 8)},
      {"--width", integer(o.width, 160, 8192)},
      {"--height", integer(o.height, 160, 8192)},
      // What the own-target field takes: a larger one would be refused there.
      {"--target", integer(o.target, 1, 9999)},
      {"--strategy", [&o](const std::string& v) {
         auto s = AutoplayStrategy::Parse(v);
         if (s) o.strategy = *s;
         return s.has_value();
       }},
      {"--format", [&o](const std::string& v) { o.format = v; return v == "T20" || v == "ODI"; }},
      {"--ads", [&o](const std::string& v) { o.ads = v; return v == "on" || v == "no-fill" || v == "off"; }},
      {"--seed", [&o](const std::string& v) {
         long long n;
         if (!ParseInt(v, n) || n < 0) return false;
         o.seed = static_cast<std::uint64_t>(n);
         return true;
       }},
      {"--quit-after", [&o](const std::string& v) { return ParseDouble(v, o.quitAfter) && o.quitAfter >= 0.0; }},
  };
  const std::map<std::string, bool*> flags = {
      {"--headless", &o.headless},         {"--autoplay", &o.autoplay}, {"--list-controls", &o.listControls},
      {"--help", &o.help},                 {"-h", &o.help},             {"--version", &o.version},
      {"--memory-store", &o.memoryStore},  {"--fullscreen", &o.fullscreen},
  };
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (auto f = flags.find(a); f != flags.end()) {
      *f->second = true;
      continue;
    }
    auto s = withValue.find(a);
    if (s == withValue.end()) {
      *error = "unknown option '" + a + "' (see --help)";
      return std::nullopt;
    }
    if (i + 1 >= argc) {
      *error = "option '" + a + "' needs a value";
      return std::nullopt;
    }
    std::string v = argv[++i];
    if (!s->second(v)) {
      *error = "bad value '" + v + "' for " + a;
      return std::nullopt;
    }
  }
  // Options of the autoplay player that mean nothing without it.
  const struct {
    const char* name;
    bool given;
  } needAutoplay[] = {
      {"--innings", o.innings > 0},
      {"--target", o.target > 0},
      {"--strategy", o.strategy.kind != AutoplayStrategy::Kind::Watch},
  };
  for (const auto& n : needAutoplay)
    if (n.given && !o.autoplay) {
      *error = std::string(n.name) + " needs --autoplay";
      return std::nullopt;
    }
  // Pairs that cannot both be meant: one would be silently ignored.
  bool dataDirGiven = false, screenshotGiven = false;
  for (int i = 1; i + 1 < argc; ++i) {
    dataDirGiven = dataDirGiven || std::string(argv[i]) == "--data-dir";
    screenshotGiven = screenshotGiven || std::string(argv[i]) == "--screenshot";
  }
  for (int i = 1; i < argc; ++i)
    for (const char* w : {"--width", "--height", "--fullscreen"}) o.windowGiven = o.windowGiven || argv[i] == std::string(w);
  const struct {
    bool both;
    const char* why;
  } refused[] = {
      {dataDirGiven && o.dataDir.empty(), "--data-dir needs a folder (an empty one would mean the player's own saves)"},
      {dataDirGiven && o.memoryStore, "--memory-store and --data-dir: keep the saves in memory or in a folder, not both"},
      {screenshotGiven && o.headless, "--screenshot needs the window: it cannot be used with --headless"},
      {screenshotGiven && o.screenshot.empty(), "--screenshot needs a file name"},
      {!o.script.empty() && o.innings > 0, "--script and --innings: a script plays what it says; leave out --innings"},
  };
  for (const auto& r : refused)
    if (r.both) {
      *error = r.why;
      return std::nullopt;
    }
  return o;
}

}  // namespace fc
