/*
 * Runs Xvfb as a child process and learns its display number through a pipe. Start forks, the
 * child becomes the server, and the parent blocks until the number and a newline arrive or the
 * pipe closes. The destructor ends the child again, so the object has to outlive the windows on
 * its display.
 */
#include "window/XvfbDisplay.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fc::test {

namespace {

std::string FindOnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "/usr/bin:/bin");
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    const std::string candidate = (dir.empty() ? "." : dir) + "/" + program;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

}  // namespace

// The guard matters: kill with -1, the value before a start, would signal every process this one
// may signal. Waiting afterwards leaves no zombie behind.
XvfbDisplay::~XvfbDisplay() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  int status = 0;
  waitpid(pid_, &status, 0);
}

// The variables are process-wide, replace earlier values and stay set after the object is gone.
// Call it before SDL picks its video driver.
bool XvfbDisplay::StartForWindows(std::string* why) {
  if (!Start(why)) return false;
  setenv("DISPLAY", display_.c_str(), 1);
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // The games it starts run without the leak checker, which trips over the
  // software GL driver's threads at exit.
  setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
  return true;
}

bool XvfbDisplay::Start(std::string* why) {
  const std::string xvfb = FindOnPath("Xvfb");
  if (xvfb.empty()) {
    *why = "Xvfb is not installed";
    return false;
  }
  int fds[2];
  if (pipe(fds) != 0) {
    *why = std::string("pipe: ") + std::strerror(errno);
    return false;
  }
  // Only the read end closes on exec; the write end must stay open in Xvfb, which gets its number
  // as an argument.
  fcntl(fds[0], F_SETFD, FD_CLOEXEC);
  const std::string fd = std::to_string(fds[1]);
  std::vector<std::string> args = {"Xvfb",         "-displayfd", fd,    "-screen", "0",
                                   "1280x1280x24", "-nolisten",  "tcp", "-noreset"};
  // The pointers lead into `args`, which must not change from here on. Building them before the
  // fork leaves the child nothing to allocate.
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const pid_t parent = getpid();
  pid_ = fork();
  if (pid_ == 0) {
    // The server goes with the test, even when the test crashes.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // Had the parent died before prctl took effect, no death signal would come; a changed parent
    // pid reveals that.
    if (getppid() != parent) _exit(127);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    execv(xvfb.c_str(), argv.data());
    _exit(127);
  }
  // While the parent held its own copy, a server that died early would give no end of file, and
  // the read loop would sit out its 30 seconds.
  close(fds[1]);
  if (pid_ < 0) {
    close(fds[0]);
    *why = std::string("cannot start Xvfb: ") + std::strerror(errno);
    return false;
  }
  // Xvfb writes its display number once it accepts clients.
  std::string number;
  pollfd p{fds[0], POLLIN, 0};
  char c = 0;
  while (poll(&p, 1, 30000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  if (number.empty()) {
    *why = "Xvfb did not report a display";
    return false;
  }
  // The bytes "99" and a newline become ":99".
  display_ = ":" + number;
  return true;
}

}  // namespace fc::test
