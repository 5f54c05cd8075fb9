#include <iostream>

#include "app/Game.h"

namespace fc {

#ifndef FC_HAVE_WINDOW
int Game::RunWindow() {
  std::cerr << "flipper-cricket: this build has no window; run with --headless\n";
  Shutdown();
  return 2;
}
#endif

}  // namespace fc
