#pragma once

#include <string>

namespace fc {

/// A part of the program kept in a shared object of its own and loaded the
/// first time it is needed: the window (SDL, OpenGL, ImGui and the sound,
/// with the fifty libraries they bind) and the network (curl and its thirty),
/// so a run that needs neither starts without binding them. A module is
/// looked for beside the program (a build folder keeps it there, and one
/// folder up for the test programs) and in `lib/games/flipper-cricket`
/// beside the installed program's folder (`/usr/games/../lib/games/...`,
/// as its data is in share/games); no path of the build is compiled in.
/// Its symbols stay its own (it is opened local); the game's own code it
/// calls is the program's, which exports it.
/// A module, once loaded, stays loaded to the end of the run: the libraries
/// under it keep threads and exit handlers.
class GameModule {
 public:
  /// The entry `symbol` of the module `file` (e.g.
  /// "flipper-cricket-window.so"), which is loaded on the first call. The
  /// module must be of this build's version (`fc_module_version`). Null,
  /// with a message for the player in `error`, when the module is missing,
  /// cannot be loaded or is of another version.
  static void* Entry(const std::string& file, const char* symbol, std::string* error);

  /// The version each module and the program agree on.
  static const char* version();
};

}  // namespace fc
