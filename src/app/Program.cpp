#include "app/Program.h"

#include <cstdio>

namespace fc {

int RunProgram(int, char**) {
  std::puts("flipper-cricket");
  return 0;
}

}  // namespace fc
