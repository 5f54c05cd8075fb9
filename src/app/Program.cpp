#include "app/Program.h"

#include <iostream>

#include "app/Game.h"
#include "app/Options.h"
#include "assembly/SceneBuilder.h"

namespace fc {

int RunProgram(int argc, char** argv) {
  std::string error;
  auto options = ParseOptions(argc, argv, &error);
  if (!options) {
    std::cerr << "flipper-cricket: " << error << "\n";
    return 2;
  }
  if (options->help || options->version) {
    std::cout << (options->help ? UsageText() : std::string(VersionText())) << std::flush;
    // A help text that never reached its reader is no success (a full disk,
    // a closed pipe): say so, as the GNU tools do.
    if (!std::cout) {
      std::cerr << "flipper-cricket: could not write to standard output\n";
      return 1;
    }
    return 0;
  }
  if (options->listControls) {
    // The controls do not depend on the saves: list them from a scene on a
    // store that lives in memory.
    options->memoryStore = true;
    options->headless = true;
    options->logFile = "/dev/null";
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

}  // namespace fc
