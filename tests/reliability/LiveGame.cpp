/*
 * Starts the game with fork and exec, joined to the test by two pipes and a temporary file for its
 * errors. ReadLine() gathers output in a buffer and hands it out line by line, while Send() writes
 * to the other pipe. Wait() reaps the child once and stores the result, which Kill() checks so
 * that it never signals a process already reaped.
 */
#include "reliability/LiveGame.h"

#include "support/ProgramRun.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fc::test {

bool RunningAsRoot() { return geteuid() == 0; }

std::optional<uid_t> Nobody() {
  if (!RunningAsRoot()) return std::nullopt;
  return static_cast<uid_t>(65534);
}

std::string CannotRunAs(uid_t user) {
  const pid_t pid = fork();
  if (pid == 0) {
    // Groups go first and the user last, because after setuid the process no longer has the right
    // to change its groups.
    if (setgroups(0, nullptr) != 0 || setgid(user) != 0 || setuid(user) != 0) _exit(2);
    // A forked child must leave by _exit, or it would run the test program's own exit handlers.
    _exit(access(FC_TEST_BINARY, X_OK) == 0 ? 0 : 1);
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid) return "cannot start a process as user " + std::to_string(user);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return "";
  return "user " + std::to_string(user) + " cannot reach the built program " + FC_TEST_BINARY +
         " (a folder on its path is closed to other users); build the tree where every user can read it to run "
         "this test";
}

LiveGame::LiveGame(const std::vector<std::string>& args, std::optional<uid_t> asUser) {
  char pattern[] = "/tmp/fc-live-err-XXXXXX";
  const int err = mkstemp(pattern);
  if (err < 0) return;
  errFile_ = pattern;

  int in[2], out[2];
  // Close-on-exec keeps the test's pipe ends out of the started game; the copies dup2 makes below
  // do not carry the flag, so the game keeps its standard streams.
  if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) return;
  pid_ = fork();
  if (pid_ == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    dup2(err, 2);
    if (asUser && RunningAsRoot()) {
      if (setgroups(0, nullptr) != 0 || setgid(*asUser) != 0 || setuid(*asUser) != 0) _exit(126);
    }
    ExecFlipperCricket(args);
  }
  close(in[0]);
  // While the test held this write end open, reading could never reach the end of the output.
  close(out[1]);
  close(err);
  in_ = in[1];
  out_ = out[0];
  signal(SIGPIPE, SIG_IGN);  // a game that died must fail a Send, not kill the test
}

LiveGame::~LiveGame() {
  Kill();
  CloseInput();
  if (out_ >= 0) close(out_);
  if (!errFile_.empty()) std::remove(errFile_.c_str());
}

bool LiveGame::Send(const std::string& line) {
  if (in_ < 0) return false;
  const std::string text = line + "\n";
  std::size_t done = 0;
  while (done < text.size()) {
    // A pipe may take only part of the text, so the loop goes on from the bytes already accepted.
    const ssize_t put = write(in_, text.data() + done, text.size() - done);
    if (put <= 0) return false;
    done += static_cast<std::size_t>(put);
  }
  return true;
}

void LiveGame::CloseInput() {
  if (in_ >= 0) close(in_);
  in_ = -1;
}

std::optional<std::string> LiveGame::ReadLine(std::chrono::milliseconds wait) {
  const auto until = std::chrono::steady_clock::now() + wait;
  for (;;) {
    if (const auto nl = buffer_.find('\n'); nl != std::string::npos) {
      std::string line = buffer_.substr(0, nl);
      buffer_.erase(0, nl + 1);
      return line;
    }
    if (out_ < 0) return std::nullopt;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    if (left.count() <= 0) return std::nullopt;
    pollfd p{out_, POLLIN, 0};
    // A timeout or an interrupted poll goes round again, where the time left decides whether to
    // give up.
    if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
    char chunk[4096];
    const ssize_t got = read(out_, chunk, sizeof chunk);
    if (got <= 0) {
      // End of output or a read error closes the pipe for good; later calls still serve whole
      // buffered lines, but a last piece without a newline is never returned.
      close(out_);
      out_ = -1;
      continue;
    }
    buffer_.append(chunk, static_cast<std::size_t>(got));
  }
}

void LiveGame::Kill() {
  if (pid_ > 0 && !status_) {
    kill(pid_, SIGKILL);
    Wait();
  }
}

int LiveGame::Wait() {
  if (pid_ <= 0) return -1;
  if (!status_) {
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    // A signal is reported as a shell does it: SIGKILL is 9, so a killed game gives 137.
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  return *status_;
}

std::string LiveGame::Errors() const {
  std::ifstream in(errFile_, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace fc::test
