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
  if (options->help) {
    std::cout << UsageText();
    return 0;
  }
  if (options->version) {
    std::cout << "flipper-cricket 0.1.0\n";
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
