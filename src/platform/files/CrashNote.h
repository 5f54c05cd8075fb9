#pragma once

#include <string>

namespace fc {

/// A note of how the game ended when it crashes: on a fatal signal
/// (segmentation fault, bus error, arithmetic fault, illegal instruction,
/// abort) it writes `crash.txt` in the log folder with the signal, the time
/// and the last `kLines` lines of the log, and a line saying so to the log
/// file and standard error; then the signal takes its course as before (the
/// handler that was there, a core dump, the same exit status).
///
/// What the handler does is safe inside a signal handler: the note's path
/// and the last lines are kept ready in fixed buffers, and it only calls
/// open, write and close.
class CrashNote {
 public:
  static constexpr int kLines = 20;
  static constexpr const char* kFileName = "crash.txt";

  /// Writes the note to `folder`/crash.txt on a fatal signal, and the line
  /// about it to `logPath` (may be empty). Once per process; a later call
  /// changes the places.
  static void Arm(const std::string& folder, const std::string& logPath);
  /// Keeps `line` as one of the last lines (cut to fit its buffer).
  static void Remember(const std::string& line);
};

}  // namespace fc
