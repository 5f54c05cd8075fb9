#pragma once

#include <cstdio>
#include <iosfwd>
#include <string>

#include "engine/Services.h"

namespace fc {

/// The game's own log file, kept where a player finds it after a launch from
/// the desktop menu: `flipper-cricket.log` in the state folder
/// (`$XDG_STATE_HOME/flipper-cricket/`). Each line starts with its local time
/// (`2026-12-26 01:02:03.456 +0100 `); the text is as `Log` made it safe. Each
/// run starts a fresh file, and so does a run whose file passes `kMaxBytes`:
/// the last `kKeptFiles` files stay as `flipper-cricket.log.1` (the newest)
/// to `.3`. Every line is also written, as given, to `echo` when one is
/// given (standard error) and handed to the crash note.
///
/// When the folder or the file cannot be made, `ok()` is false, `error()`
/// says why, and the lines still go to `echo`: none is lost.
class StateLog : public Log {
 public:
  static constexpr const char* kFileName = "flipper-cricket.log";
  static constexpr int kKeptFiles = 3;
  static constexpr long kMaxBytes = 1L << 20;

  StateLog(const std::string& folder, std::ostream* echo);
  ~StateLog() override;
  StateLog(const StateLog&) = delete;
  StateLog& operator=(const StateLog&) = delete;

  bool ok() const { return file_ != nullptr; }
  const std::string& error() const { return error_; }
  /// The file the lines go to.
  const std::string& path() const { return path_; }

  /// The local time as the lines start with it.
  static std::string TimeStamp();

 protected:
  void Put(const std::string& line) override;

 private:
  /// Moves the current file to `.1` (and the older ones one further up,
  /// dropping the oldest) and opens a fresh one.
  void Rotate();

  std::string path_;
  std::string error_;
  std::ostream* echo_;
  std::FILE* file_ = nullptr;
};

}  // namespace fc
