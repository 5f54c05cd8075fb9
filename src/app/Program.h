#pragma once

namespace fc {

/// The flipper-cricket program: parses the options and runs the window,
/// the headless runner, the script runner or the autoplay player.
int RunProgram(int argc, char** argv);

}  // namespace fc
