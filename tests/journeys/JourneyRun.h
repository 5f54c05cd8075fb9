#pragma once

#include <string>
#include <vector>

#include "support/ProgramRun.h"

namespace fc::test {

/// How a run of the program ends: the script's `quit` (the program saves
/// on its way out), or SIGKILL as soon as the script's last line has run,
/// as a phone ends an app without warning: only what was saved by then is
/// in the store.
enum class RunEnd { Quit, Kill };

/// Runs the real program headless with its saves in `saves`, seeded, on
/// `script` (one command a line), and ends it as `end`. A killed run
/// reports exit code 137 (128 + SIGKILL) once its script ran through.
ProgramResult RunJourney(const std::string& saves, const std::string& script, RunEnd end,
                         const std::vector<std::string>& extraArgs = {});

}  // namespace fc::test
