// The program's standard streams when they are not what a terminal gives:
// an output that cannot be written, an input that is closed, a script that
// never ends.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/TempFolder.h"
#include "support/ProgramRun.h"

namespace fc {
namespace {

/// Runs the program with its standard input closed or on /dev/null and
/// its standard output on `outPath`; returns the exit code and what it
/// said on its standard error.
test::ProgramResult RunWithStreams(const std::vector<std::string>& args, bool closeInput, const char* outPath) {
  test::ProgramResult r;
  int err[2];
  if (pipe(err) != 0) return r;
  const pid_t pid = fork();
  if (pid == 0) {
    const int in = open("/dev/null", O_RDONLY);
    const int out = open(outPath, O_WRONLY);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err[1], 2);
    for (int fd : {in, out, err[0], err[1]}) close(fd);
    if (closeInput) close(0);  // last: nothing opened after may take its place
    test::ExecFlipperCricket(args);
  }
  close(err[1]);
  char buf[4096];
  for (ssize_t got; (got = read(err[0], buf, sizeof buf)) > 0;) r.err.append(buf, static_cast<std::size_t>(got));
  close(err[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return r;
}

TEST(StandardStreams, OutputOnAFullDiskIsAFailureWithAMessage) {
  test::TempFolder saves;
  const std::string script = saves / "print.script";
  std::ofstream(script) << "print scoreText\n";
  struct Case {
    std::vector<std::string> args;
    std::string said;
  } cases[] = {
      {{"--help"}, "flipper-cricket: cannot write to standard output\n"},
      {{"--list-controls"}, "flipper-cricket: cannot write to standard output\n"},
      {{"--headless", "--memory-store", "--log", saves / "device.log", "--script", script},
       script + ":1: cannot write the output\n  print scoreText\nflipper-cricket: cannot write to standard output\n"},
  };
  for (const Case& c : cases) {
    auto r = RunWithStreams(c.args, false, "/dev/full");
    EXPECT_NE(r.exitCode, 0) << c.args[0];
    EXPECT_EQ(r.err, c.said) << c.args[0];
  }
}

TEST(StandardStreams, AScriptFromAClosedStandardInputSaysSo) {
  test::TempFolder saves;
  auto r = RunWithStreams({"--headless", "--data-dir", saves.path(), "--script", "-"}, true, "/dev/null");
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.err, "flipper-cricket: --script -: standard input is closed, so there is no script to read\n");
}

TEST(StandardStreams, AScriptThatNeverEndsIsRefusedAfterItsFirstLongLine) {
  auto r = test::RunFlipperCricket({"--headless", "--memory-store", "--log", "/dev/null", "--script", "/dev/zero"});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.err, "/dev/zero:1: the line is longer than 65536 bytes\n");
}

}  // namespace
}  // namespace fc
