#pragma once

#include <string>

namespace fc {

/// Where the game keeps its files on this machine, after the XDG base
/// directory rules:
/// - the data folder (the saves): `--data-dir DIR` when given, else
///   `$XDG_DATA_HOME/flipper-cricket/`, else `~/.local/share/flipper-cricket/`;
/// - the cache folder (the shared screenshot): `$XDG_CACHE_HOME/flipper-cricket/`,
///   else `~/.cache/flipper-cricket/`;
/// - the state folder (the log and the crash note): `$XDG_STATE_HOME/flipper-cricket/`,
///   else `~/.local/state/flipper-cricket/`.
/// An XDG variable that is empty or not an absolute path is ignored, as the
/// XDG rules say. HOME comes from the environment, else from the password
/// database. Nothing is created until `Create` is called.
class DataDir {
 public:
  static constexpr const char* kAppFolder = "flipper-cricket";

  /// The data folder; `overrideDir` (the `--data-dir` option) wins when not
  /// empty. "" when no home folder can be found.
  static std::string DataFolder(const std::string& overrideDir = "");
  /// The cache folder; "" when no home folder can be found.
  static std::string CacheFolder();
  /// The state folder; "" when no home folder can be found.
  static std::string StateFolder();
  /// Creates `folder` and its missing parents, each readable by this user
  /// only (0700, whatever the umask). False, with the reason in
  /// `error` (when given), when it cannot be created or is not a folder.
  static bool Create(const std::string& folder, std::string* error = nullptr);

 private:
  static std::string Resolve(const char* xdgVariable, const char* homeRelative);
};

}  // namespace fc
