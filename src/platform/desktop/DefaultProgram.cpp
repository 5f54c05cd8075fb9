/*
 * Starts one process for each opened target and keeps its id until a sweep without waiting finds
 * it finished.
 */
#include "platform/desktop/DefaultProgram.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

extern char** environ;

namespace fc {

// Does not block: openers still running are left to run on.
DefaultProgram::~DefaultProgram() { Reap(); }

void DefaultProgram::Reap() {
  children_.erase(std::remove_if(children_.begin(), children_.end(),
                                 [](pid_t pid) {
                                   int status = 0;
                                   const pid_t r = waitpid(pid, &status, WNOHANG);
                                   // A result of 0 means still running, so the id stays. ECHILD
                                   // means there is no such child left to wait for; keeping that
                                   // id would count it for ever.
                                   return r == pid || (r < 0 && errno == ECHILD);
                                 }),
                  children_.end());
}

std::size_t DefaultProgram::running() {
  Reap();
  return children_.size();
}

bool DefaultProgram::Open(const std::string& target, std::string* error) {
  Reap();
  std::string program = opener_;
  std::string argument = target;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  // posix_spawnp searches PATH itself and runs the program with exactly
  // these two arguments: no shell sees the link.
  const int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  // posix_spawnp returns the error number itself, so the message uses `rc`, not errno.
  if (rc != 0) {
    if (error) *error = "cannot start " + opener_ + ": " + std::strerror(rc);
    return false;
  }
  children_.push_back(pid);
  return true;
}

}  // namespace fc
