/*
 * Runs the game as a child process and reads back the layout file it writes. Start forks and
 * remembers the child's pid and the layout's path; running() polls the child, and once it has
 * ended reaps it and keeps its exit code. Stop and the destructor rely on a positive pid_ meaning
 * a child not yet reaped.
 */
#include "window/GameProcess.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#ifndef FC_TEST_BINARY
// execv does not search PATH, so this bare name is looked for in the working directory.
#define FC_TEST_BINARY "flipper-cricket"
#endif

namespace fc::test {

void GameProcess::Pause(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

GameProcess::~GameProcess() {
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
}

// True means only that the fork worked; a program that could not be executed shows up later as
// exit code 127.
bool GameProcess::Start(const std::vector<std::string>& args, const std::string& layout, const std::string& log) {
  layout_ = layout;
  std::vector<std::string> all = {FC_TEST_BINARY};
  all.insert(all.end(), args.begin(), args.end());
  all.insert(all.end(), {"--layout-out", layout});
  // The pointers lead into the strings of `all`, which must not change before execv; the array has
  // to end in a null.
  std::vector<char*> argv;
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  const pid_t parent = getpid();
  pid_ = fork();
  if (pid_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlives a crashed test
    // If the parent died before prctl took effect no signal would come, so a changed parent pid
    // ends the child here.
    if (getppid() != parent) _exit(127);
    const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out >= 0) {
      dup2(out, 1);
      dup2(out, 2);
    }
    execv(argv[0], argv.data());
    _exit(127);
  }
  return pid_ > 0;
}

bool GameProcess::running() {
  if (pid_ <= 0) return false;
  int status = 0;
  if (waitpid(pid_, &status, WNOHANG) == 0) return true;
  // A death by signal is reported the shell's way: SIGKILL, 9, gives 137.
  exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  pid_ = -1;
  return false;
}

int GameProcess::Stop() {
  if (!running()) return exitCode_;
  kill(pid_, SIGTERM);  // SDL turns it into a quit: the game closes as from the window's close button
  // Up to 200 waits of 0.05 s give the game about ten seconds to close.
  for (int i = 0; i < 200 && running(); ++i) Pause(0.05);
  if (running()) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
    exitCode_ = 137;
  }
  return exitCode_;
}

std::string GameProcess::Layout::Option(const std::string& list, const std::string& text) const {
  for (const auto& [id, r] : widgets)
    if (id.rfind(list + "#", 0) == 0 && r.text.rfind(text, 0) == 0) return id;
  return {};
}

// A file that cannot be read gives a zero size, which WaitFor takes as not ready yet.
GameProcess::Layout GameProcess::ReadLayoutFile(const std::string& path) {
  Layout l;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string kind;
    words >> kind;
    if (kind == "window") {
      words >> l.window.x >> l.window.y >> l.size.x >> l.size.y;
    } else if (kind == "table") {
      words >> l.table.min.x >> l.table.min.y >> l.table.max.x >> l.table.max.y;
    } else if (kind == "focus") {
      words >> l.focus;
    } else if (kind == "widget") {
      std::string id;
      Rect r;
      words >> id >> r.min.x >> r.min.y >> r.max.x >> r.max.y;
      std::getline(words >> std::ws, r.text);
      l.widgets[id] = r;
    }
  }
  return l;
}

}  // namespace fc::test
