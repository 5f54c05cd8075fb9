// A copy of the game that dies of a fatal signal leaves a note beside its
// log: the signal, the time and the last lines; and it still dies of that
// signal, as the system and a debugger expect.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fcntl.h>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/TempFolder.h"
#include "support/ProgramRun.h"

namespace fc {
namespace {

struct Crash {
  int signal;
  const char* named;
};

class CrashNoteTest : public testing::TestWithParam<Crash> {};

TEST_P(CrashNoteTest, TheNoteNamesTheSignalAndTheLastLines) {
  test::TempFolder tmp;
  const std::string state = tmp / "state", folder = state + "/flipper-cricket";
  const std::string log = folder + "/flipper-cricket.log";
  pid_t pid = fork();
  if (pid == 0) {
    setenv("XDG_STATE_HOME", state.c_str(), 1);
    // Under AddressSanitizer the sanitizer would take these signals for
    // itself and never let the game's own note be written.
    const char* asan = getenv("ASAN_OPTIONS");
    const std::string options = std::string(asan ? asan : "") + (asan && *asan ? ":" : "") +
                                "handle_segv=0:handle_sigfpe=0:allow_user_segv_handler=1";
    setenv("ASAN_OPTIONS", options.c_str(), 1);
    rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    const int quiet = open("/dev/null", O_RDWR);
    dup2(quiet, 0);
    dup2(quiet, 1);
    dup2(quiet, 2);
    test::ExecFlipperCricket({"--headless", "--memory-store", "--seed", "1", "--autoplay", "--innings", "100"});
  }
  // Wait for the first lines of the log, then kill the copy with the signal.
  for (int i = 0; i < 200 && test::TempFolder::ReadFile(log).find('\n') == std::string::npos; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  const std::string before = test::TempFolder::ReadFile(log);
  ASSERT_NE(before.find('\n'), std::string::npos) << "the copy never wrote its log";
  kill(pid, GetParam().signal);
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status)) << "it ended with " << status;
  EXPECT_EQ(WTERMSIG(status), GetParam().signal);

  const std::string note = test::TempFolder::ReadFile(folder + "/crash.txt");
  EXPECT_EQ(note.rfind(std::string("flipper-cricket crashed: ") + GetParam().named, 0), 0u) << note;
  EXPECT_NE(note.find(" UTC\nThe last lines of its log:\n"), std::string::npos) << note;
  const std::string firstLine = before.substr(0, before.find('\n') + 1);
  EXPECT_NE(note.find(firstLine), std::string::npos) << "the note lacks the log's first line: " << firstLine;
  const std::string after = test::TempFolder::ReadFile(log);
  EXPECT_NE(after.find(std::string("crash: ") + GetParam().named + "; the note is in " + folder + "/crash.txt\n"),
            std::string::npos)
      << after;
}

INSTANTIATE_TEST_SUITE_P(Signals, CrashNoteTest,
                         testing::Values(Crash{SIGSEGV, "signal 11 (SIGSEGV, a segmentation fault)"},
                                         Crash{SIGABRT, "signal 6 (SIGABRT, an abort)"},
                                         Crash{SIGFPE, "signal 8 (SIGFPE, an arithmetic fault)"}),
                         [](const testing::TestParamInfo<Crash>& info) {
                           return "Signal" + std::to_string(info.param.signal);
                         });

}  // namespace
}  // namespace fc
