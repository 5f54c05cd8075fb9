#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace fc::test {

/// A copy of the game running beside the test: its standard input is a pipe
/// the test writes script lines to, its standard output is read line by
/// line, its standard error goes to a file. Killed (SIGKILL) if still
/// running when it goes.
///
///   LiveGame game({"--headless", "--script", "-", "--data-dir", dir});
///   game.Send("print savesNotice");
///   auto line = game.ReadLine(std::chrono::seconds(10));
class LiveGame {
 public:
  /// Starts the built program with `args`. With `asUser` set (and the test
  /// running as root) the child drops to that user and group first.
  explicit LiveGame(const std::vector<std::string>& args, std::optional<uid_t> asUser = std::nullopt);
  ~LiveGame();
  LiveGame(const LiveGame&) = delete;
  LiveGame& operator=(const LiveGame&) = delete;

  bool started() const { return pid_ > 0; }
  /// Writes one line to the game's standard input.
  bool Send(const std::string& line);
  /// Closes the game's standard input (a script then ends).
  void CloseInput();
  /// The next line of standard output, or nullopt when none came in time
  /// or the output ended.
  std::optional<std::string> ReadLine(std::chrono::milliseconds wait);
  /// Kills the game with SIGKILL and waits for it.
  void Kill();
  /// Waits for the game to end; its exit code, or 128 + the signal.
  int Wait();
  /// Everything the game wrote to standard error so far.
  std::string Errors() const;

 private:
  pid_t pid_ = -1;
  int in_ = -1;
  int out_ = -1;
  std::string errFile_;
  std::string buffer_;
  std::optional<int> status_;
};

/// Whether the test runs as root (file permissions then stop nothing).
bool RunningAsRoot();
/// A user that owns nothing here, for running a copy of the game without
/// write rights; nullopt when the test does not run as root.
std::optional<uid_t> Nobody();
/// "" when `user` can run the built program; else why not (a build tree
/// inside a folder closed to other users, such as root's own home folder).
std::string CannotRunAs(uid_t user);

}  // namespace fc::test
