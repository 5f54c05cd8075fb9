#pragma once

#include <string>

#include <sys/types.h>

namespace fc::test {

/// A private X server for the window tests: Xvfb on a display number it
/// picks itself (-displayfd), stopped again when the object goes (or, if
/// the test crashes, when the test process ends).
class XvfbDisplay {
 public:
  XvfbDisplay() = default;
  XvfbDisplay(const XvfbDisplay&) = delete;
  XvfbDisplay& operator=(const XvfbDisplay&) = delete;
  ~XvfbDisplay();

  /// Starts the server; false with the reason when Xvfb is missing or
  /// does not come up.
  bool Start(std::string* why);
  /// Starts the server and points this process's windows (and the games
  /// it starts) at it: software GL, SDL on X11, no sound device, and no
  /// leak checker in the games it starts.
  bool StartForWindows(std::string* why);
  /// ":N" once started.
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

}  // namespace fc::test
