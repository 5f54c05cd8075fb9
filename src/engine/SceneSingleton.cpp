/*
 * Prints the missing name to stderr, then aborts, so callers never continue.
 */
#include "engine/SceneSingleton.h"

#include <cstdio>
#include <cstdlib>

namespace fc {

void MissingFromScene(const char* name) {
  std::fprintf(stderr, "%s is missing from the scene\n", name);
  std::fflush(stderr);
  std::abort();
}

}  // namespace fc
