#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

namespace fc {

/// Opens a link or a file with the desktop's default program: starts the
/// opener (`xdg-open` on Linux, found on PATH) directly, with the link as
/// its one argument, never through a shell, so no character of the link
/// can become a command. Does not wait for it; finished openers are reaped
/// on later calls and when this object goes.
class DefaultProgram {
 public:
  explicit DefaultProgram(std::string opener = "xdg-open") : opener_(std::move(opener)) {}
  ~DefaultProgram();
  DefaultProgram(const DefaultProgram&) = delete;
  DefaultProgram& operator=(const DefaultProgram&) = delete;

  /// Starts the opener on `target`. False, with the reason in `error`, when
  /// it cannot be started.
  bool Open(const std::string& target, std::string* error);
  /// Openers started and not yet seen to finish.
  std::size_t running();

 private:
  void Reap();
  std::string opener_;
  std::vector<pid_t> children_;
};

}  // namespace fc
