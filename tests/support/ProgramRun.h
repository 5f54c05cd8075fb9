#pragma once

#include <map>
#include <string>
#include <vector>

namespace fc::test {

/// What a run of the flipper-cricket program printed and returned.
struct ProgramResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

/// In a forked child: becomes the built program (no shell) with `args`;
/// exits 127 when it cannot.
[[noreturn]] void ExecFlipperCricket(const std::vector<std::string>& args);

/// Runs the built program (no shell) with `args`, feeding `input` on its
/// standard input, and waits for it.
ProgramResult RunFlipperCricket(const std::vector<std::string>& args, const std::string& input = "");

/// The same with another program file (a copy of the game, say) and
/// `env` (NAME=VALUE each) added to the environment.
ProgramResult RunProgram(const std::string& binary, const std::vector<std::string>& args, const std::string& input,
                         const std::vector<std::string>& env);

/// The built program's file.
std::string FlipperCricketBinary();

/// The lines of a text, without their line breaks.
std::vector<std::string> Lines(const std::string& text);

/// The `name=value` fields of an autoplay line (`team="Harbour Herons"`
/// without its quotes): innings=1 format=T20 team="..." target=125 ...
std::map<std::string, std::string> Fields(const std::string& line);

}  // namespace fc::test
