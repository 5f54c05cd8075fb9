/*
 * Runs a program as a child process and collects its exit code, standard output and standard
 * error, with helpers that split the printed text into lines and name=value fields. RunProgram
 * makes three pipes and forks; the child becomes the program through Exec, while the parent moves
 * input and output in one poll loop and reaps the child after it.
 */
#include "support/ProgramRun.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <regex>
#include <sstream>

#ifndef FC_TEST_BINARY
#define FC_TEST_BINARY "flipper-cricket"
#endif

namespace fc::test {

namespace {

[[noreturn]] void Exec(std::string binary, const std::vector<std::string>& args) {
  std::vector<char*> argv;
  argv.push_back(binary.data());
  std::vector<std::string> copy = args;
  for (auto& a : copy) argv.push_back(a.data());
  argv.push_back(nullptr);
  execv(binary.c_str(), argv.data());
  // Reached only when execv fails. _exit skips the exit handlers and stdio buffers the child
  // inherited, which would otherwise run and flush a second time.
  _exit(127);
}

}  // namespace

std::string FlipperCricketBinary() { return FC_TEST_BINARY; }

void ExecFlipperCricket(const std::vector<std::string>& args) { Exec(FC_TEST_BINARY, args); }

ProgramResult RunFlipperCricket(const std::vector<std::string>& args, const std::string& input) {
  return RunProgram(FC_TEST_BINARY, args, input, {});
}

ProgramResult RunProgram(const std::string& binary, const std::vector<std::string>& args, const std::string& input,
                         const std::vector<std::string>& env) {
  ProgramResult r;
  int in[2], out[2], err[2];
  if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) return r;
  pid_t pid = fork();
  if (pid == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    dup2(err[1], 2);
    // The child must drop its own copy of in[1] too, or its standard input would never reach an
    // end.
    for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
    // putenv keeps the pointer it is given, so each entry needs a copy of its own.
    for (const std::string& e : env) putenv(strdup(e.c_str()));
    Exec(binary, args);
  }
  close(in[0]);
  close(out[1]);
  close(err[1]);
  // Feed the input and read both outputs at once, so neither pipe fills up.
  std::size_t written = 0;
  if (input.empty()) {
    close(in[1]);
    in[1] = -1;
  }
  pollfd fds[3] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}, {in[1], POLLOUT, 0}};
  int open = 2;
  while (open > 0) {
    int n = poll(fds, in[1] >= 0 ? 3 : 2, 1000);
    if (n < 0) break;
    for (int i = 0; i < 2; ++i) {
      // A closed pipe may report POLLHUP alone, and the read that returns 0 is what ends that
      // stream. A timeout only goes round again; it does not limit the run.
      if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
      char buf[4096];
      ssize_t got = read(fds[i].fd, buf, sizeof buf);
      if (got <= 0) {
        close(fds[i].fd);
        fds[i].fd = -1;
        --open;
      } else {
        (i == 0 ? r.out : r.err).append(buf, static_cast<std::size_t>(got));
      }
    }
    if (in[1] >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
      ssize_t put = write(in[1], input.data() + written, input.size() - written);
      if (put > 0) written += static_cast<std::size_t>(put);
      if (put <= 0 || written == input.size()) {
        close(in[1]);
        in[1] = -1;
      }
    }
  }
  if (in[1] >= 0) close(in[1]);
  int status = 0;
  waitpid(pid, &status, 0);
  // A death by signal is told as a shell does: SIGKILL (9) gives 137.
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return r;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

std::map<std::string, std::string> Fields(const std::string& line) {
  std::map<std::string, std::string> out;
  // For team="Harbour Herons" group 3 holds the text inside the quotes; for target=125 it stays
  // unmatched and group 2 is taken. An empty pair of quotes still matches group 3 and gives an
  // empty value.
  static const std::regex field(R"re((\w+)=("([^"]*)"|\S+))re");
  for (auto it = std::sregex_iterator(line.begin(), line.end(), field); it != std::sregex_iterator(); ++it)
    out[(*it)[1]] = (*it)[3].matched ? (*it)[3].str() : (*it)[2].str();
  return out;
}

}  // namespace fc::test
