#include "journeys/JourneyRun.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

namespace fc::test {

namespace {

// Printed after the script's own lines: once it is out, every line before
// it has run.
constexpr const char* kMarkerCommand = "print menuTitle\n";
constexpr const char* kMarkerLine = "menuTitle=Flipper Cricket\n";

std::vector<std::string> Arguments(const std::string& saves, const std::vector<std::string>& extraArgs) {
  std::vector<std::string> args = {"--headless",          "--seed",   "7", "--data-dir", saves, "--log",
                                   saves + "/device.log", "--script", "-"};
  args.insert(args.end(), extraArgs.begin(), extraArgs.end());
  return args;
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

/// Starts the program with the script on its standard input (left open, so
/// the program waits for more), reads its output until the marker line,
/// then kills it.
ProgramResult RunAndKill(const std::vector<std::string>& args, const std::string& script) {
  ProgramResult r;
  int in[2], out[2];
  if (pipe(in) != 0 || pipe(out) != 0) return r;
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    for (int fd : {in[0], in[1], out[0], out[1]}) close(fd);
    ExecFlipperCricket(args);
  }
  close(in[0]);
  close(out[1]);
  // A script is small: it fits in the pipe, and the program reads as it goes.
  const std::string input = script + kMarkerCommand;
  for (std::size_t put = 0; put < input.size();) {
    const ssize_t n = write(in[1], input.data() + put, input.size() - put);
    if (n <= 0) break;
    put += static_cast<std::size_t>(n);
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(3);
  bool ended = false;  // the program stopped before the marker (a bad line)
  while (!EndsWith(r.out, kMarkerLine) && std::chrono::steady_clock::now() < deadline) {
    pollfd fd{out[0], POLLIN, 0};
    if (poll(&fd, 1, 1000) <= 0) continue;
    char buf[4096];
    const ssize_t got = read(out[0], buf, sizeof buf);
    if (got <= 0) {
      ended = true;
      break;
    }
    r.out.append(buf, static_cast<std::size_t>(got));
  }
  if (!ended) kill(pid, SIGKILL);
  close(in[1]);
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  if (EndsWith(r.out, kMarkerLine)) r.out.resize(r.out.size() - std::string(kMarkerLine).size());
  return r;
}

}  // namespace

ProgramResult RunJourney(const std::string& saves, const std::string& script, RunEnd end,
                         const std::vector<std::string>& extraArgs) {
  const std::vector<std::string> args = Arguments(saves, extraArgs);
  if (end == RunEnd::Quit) return RunFlipperCricket(args, script + "quit\n");
  return RunAndKill(args, script);
}

}  // namespace fc::test
