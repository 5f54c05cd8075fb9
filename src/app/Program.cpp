#include "app/Program.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>

#include "app/Game.h"
#include "app/Options.h"
#include "assembly/SceneBuilder.h"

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
