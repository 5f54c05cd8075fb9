#include "app/Program.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>

#include "app/AutoplayRunner.h"
#include "app/Game.h"
#include "app/InningsFiles.h"
#include "app/Options.h"
#include "assembly/SceneBuilder.h"
#include "assembly/TableLoader.h"
#include "engine/InningsBook.h"
#include "engine/PrefsStore.h"

namespace fc {

namespace {

/// What the program printed must have reached its standard output: a full
/// disk or a closed pipe under it is a failure, not a quiet success (as
/// the GNU tools have it).
int Finish(int code) {
  if (std::cout.flush()) return code;
  std::cerr << "flipper-cricket: cannot write to standard output\n";
  return code == 0 ? 1 : code;
}

/// --export-innings and --replay. A replay is played on a store in memory:
/// playing an innings again adds nothing to the player's career.
int RunReplay(Options options) {
  std::string why;
  std::optional<InningsReplay> replay;
  const std::string& which = options.replay.empty() ? options.exportInnings : options.replay;
  if (InningsFiles::NamesInnings(which)) {
    Options reader = options;
    reader.headless = true;
    Game saves(reader);
    if (!saves.Init(&why)) {
      std::cerr << "flipper-cricket: " << why << "\n";
      return 2;
    }
    replay = InningsFiles::FromBook(saves.prefs().innings(), which, &why);
    saves.Shutdown();
  } else if (options.replay.empty()) {
    why = "--export-innings takes 'last' or an innings id, not '" + which + "'";
  } else {
    replay = InningsFiles::FromFile(which, &why);
  }
  if (!replay) {
    std::cerr << "flipper-cricket: " << why << "\n";
    return 2;
  }
  if (options.replay.empty()) {
    if (InningsFiles::Write(*replay, options.exportFile, &why)) return 0;
    std::cerr << "flipper-cricket: " << why << "\n";
    return 2;
  }
  if (!TableLoader::IsTableName(replay->table)) {
    std::cerr << "flipper-cricket: the replay names an unknown table '" << replay->table << "'\n";
    return 2;
  }
  options.headless = true;
  // A file's innings played again goes into the folder named with --data-dir
  // (to read its balls back); else into a store in memory, never into the
  // player's career.
  const bool keep = !options.dataDir.empty() && !InningsFiles::NamesInnings(which);
  options.memoryStore = !keep;
  if (!keep) options.dataDir.clear();
  options.table = replay->table;
  options.tableFile.clear();
  options.format = replay->format;
  options.target = replay->target;
  options.teamSlot = replay->teamSlot;
  options.innings = 1;
  Game game(options);
  if (!game.Init(&why)) {
    std::cerr << "flipper-cricket: " << why << "\n";
    return 2;
  }
  AutoplayRunner runner(game);
  const int code = runner.Run(options, std::cout, &*replay);
  game.Shutdown();
  return code;
}

int Run(int argc, char** argv) {
  std::string error;
  auto options = ParseOptions(argc, argv, &error);
  if (!options) {
    std::cerr << "flipper-cricket: " << error << "\n";
    return 2;
  }
  if (options->help || options->version) {
    // A help text that never reached its reader is no success (a full disk,
    // a closed pipe): RunProgram says so, as the GNU tools do.
    std::cout << (options->help ? UsageText() : std::string(VersionText()));
    return 0;
  }
  if (options->listControls) {
    // The controls do not depend on the saves: list them from a scene on a
    // store that lives in memory.
    options->memoryStore = true;
    options->headless = true;
    options->logFile = "/dev/null";
  }
  // Checked before anything is opened: the first file opened would take
  // the closed descriptor's place and be read as the script.
  if (options->script == "-" && fcntl(STDIN_FILENO, F_GETFD) == -1 && errno == EBADF) {
    std::cerr << "flipper-cricket: --script -: standard input is closed, so there is no script to read\n";
    return 2;
  }
  if (!options->replay.empty() || !options->exportInnings.empty()) return RunReplay(*options);
  Game game(*options);
  if (!game.Init(&error)) {
    std::cerr << "flipper-cricket: " << error << "\n";
    return 2;
  }
  if (options->listControls) {
    for (auto& [id, op] : ListControls(game.scene().ui())) std::cout << id << "\t" << op << "\n";
    return 0;
  }
  return options->headless ? game.RunUnattended() : game.RunWindow();
}

}  // namespace

int RunProgram(int argc, char** argv) { return Finish(Run(argc, argv)); }

}  // namespace fc
