#pragma once

#include <cstdlib>
#include <string>

#include "window/XvfbDisplay.h"

namespace fc::test {

/// Starts the private X server and points the game's window at it: the
/// software GL driver, no sound device. In a sanitizer build the leak
/// checker can trip over that driver's threads at exit; the game's own
/// code is leak-checked by the headless tests. False, with the reason, when
/// there is no X server to be had.
inline bool StartGameDisplay(XvfbDisplay& xvfb, std::string* why) {
  if (!xvfb.Start(why)) return false;
  setenv("DISPLAY", xvfb.display().c_str(), 1);
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
  return true;
}

}  // namespace fc::test
