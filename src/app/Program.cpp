#include "app/Program.h"

#include <iostream>

#include "app/Options.h"

namespace fc {

int RunProgram(int argc, char** argv) {
  std::string error;
  auto options = ParseOptions(argc, argv, &error);
  if (!options) {
    std::cerr << "flipper-cricket: " << error << "\n";
    return 2;
  }
  std::cout << UsageText();
  return 0;
}

}  // namespace fc
