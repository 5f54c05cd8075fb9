#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/AutoplayStrategy.h"

namespace fc {

/// The program's command line.
struct Options {
  bool headless = false;
  std::string script;  ///< file of commands, or "-" for standard input
  bool autoplay = false;
  int innings = 0;  ///< with --autoplay: play this many innings, print each result
  std::string format = "T20";
  int teamSlot = 1;           ///< the slot the autoplay player picks
  AutoplayStrategy strategy;  ///< how the autoplay player works the bats
  int target = 0;             ///< with --autoplay: every innings chases this (0: the game's own target)
  std::string table = "default";
  std::string tableFile;  ///< --table-file: a table file the user names, with the same checks
  std::string dataDir;    ///< overrides the data folder of the saves
  std::optional<std::uint64_t> seed;
  std::string logFile;       ///< device log; standard error when empty
  std::string screenshot;    ///< with --quit-after: a PNG of the last frame
  std::string layoutOut;     ///< the window writes where it drew every widget here
  double quitAfter = 0.0;    ///< real seconds, then quit (window)
  std::string teamFeedUrl;   ///< overrides the team data feed's address
  std::string indexFeedUrl;  ///< overrides the team index feed's address
  bool listControls = false;
  bool help = false;
  bool version = false;
  bool memoryStore = false;  ///< keep saves in memory only (tests, demos)
  int width = 540, height = 960;
  bool fullscreen = false;
  bool perf = false;     ///< show the performance overlay from the start
  std::string frameLog;  ///< write one line a frame here (see FrameReport)
  /// --width, --height or --fullscreen was given: the window opens as
  /// asked, not where the last run left it.
  bool windowGiven = false;
  std::string replay;         ///< --replay: an innings id of the saves, or a replay file
  std::string exportInnings;  ///< --export-innings: "last" or an innings id ("" none)
  std::string exportFile;     ///< ... and the file its replay goes to
  std::string ads = "on";     ///< house ads: on, no-fill (nothing ever loads) or off
  double adGap = 180.0;       ///< --ad-gap: seconds of play at least between two full-screen ads
};

/// Parses argv. On a bad option returns nullopt and sets `error`.
std::optional<Options> ParseOptions(int argc, char** argv, std::string* error);
/// The --help text (the man page is made from it).
std::string UsageText();
/// The --version text: the program's name and the project's version.
const char* VersionText();

}  // namespace fc
