/*
 * Runs the built program in a child process and checks its exit code and what it writes.
 * RunFlipperCricket hands back both output streams as text, while ExitWithOutputOn puts standard
 * output on a path of the caller's choice, so that a failing write can be provoked.
 */
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/ProgramRun.h"

namespace fc {
namespace {

using test::RunFlipperCricket;

/// The exit code of the program run with its standard output on `path`.
int ExitWithOutputOn(const char* path, const std::vector<std::string>& args) {
  pid_t pid = fork();
  if (pid == 0) {
    int fd = open(path, O_WRONLY);
    // _exit leaves the child without running the exit handlers copied from the test process; 126
    // stays apart from the 0, 1 and 2 expected of the program.
    if (fd < 0) _exit(126);
    dup2(fd, 1);
    close(fd);
    test::ExecFlipperCricket(args);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // A death by signal is reported as shells do it: signal 11 gives 139.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(CommandLine, VersionIsTheProjectsOwn) {
  for (const char* flag : {"-V", "--version"}) {
    auto r = RunFlipperCricket({flag});
    EXPECT_EQ(r.exitCode, 0) << flag;
    EXPECT_EQ(r.out, std::string("flipper-cricket ") + FC_PROJECT_VERSION + "\n") << flag;
  }
}

TEST(CommandLine, HelpNamesEveryOptionOnStandardOutput) {
  auto r = RunFlipperCricket({"-h"});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.err, "");
  for (const char* option : {"--help", "--version", "--table NAME", "--script FILE|-", "--strategy NAME", "--ads"})
    EXPECT_NE(r.out.find(option), std::string::npos) << option;
}

TEST(CommandLine, ErrorsGoToStandardErrorWithExitCodeTwo) {
  auto r = RunFlipperCricket({"--table=../secret"});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "flipper-cricket: bad value '../secret' for --table\n");
}

TEST(CommandLine, HelpAndVersionFailWhenTheirOutputCannotBeWritten) {
  for (const char* flag : {"--help", "--version"}) {
    EXPECT_EQ(ExitWithOutputOn("/dev/null", {flag}), 0) << flag;
    // Opening /dev/full succeeds and each write to it fails, so the 1 has to come from the program
    // noticing the lost output.
    EXPECT_EQ(ExitWithOutputOn("/dev/full", {flag}), 1) << flag << ": the disk is full, nothing was written";
  }
}

}  // namespace
}  // namespace fc
