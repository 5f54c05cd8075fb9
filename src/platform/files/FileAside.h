#pragma once

#include <ctime>
#include <string>

namespace fc {

/// Moves a damaged file out of the way, keeping it for whoever wants to look
/// at it: `prefs.sqlite3` becomes `prefs.sqlite3.corrupt-YYYYMMDD-HHMMSS`
/// (local time), with "-2", "-3" ... added when that name is taken. SQLite's
/// companion files (`-wal`, `-shm`, `-journal`) go along under the same new
/// name, so that a stale log is never replayed into the fresh file.
class FileAside {
 public:
  /// The first free name beside `path` for a file put aside at `when`.
  static std::string FreeName(const std::string& path, std::time_t when);
  /// Renames `path` and its companions. True with the new name in `aside`;
  /// false with the reason in `error` (the file is then left where it was,
  /// unless only a companion failed to move).
  static bool Move(const std::string& path, std::string* aside, std::string* error);
};

}  // namespace fc
