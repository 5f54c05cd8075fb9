#pragma once

#include <string>

#include "engine/Services.h"

namespace fc {

class DefaultProgram;

/// The `Share` service. A desktop has no share sheet: the share is written
/// to the log as `share: PATH | SUBJECT | TEXT`, and on the desktop
/// (`opener` given) the picture is opened with the default program, from
/// which the player can send it on.
class LoggedShare : public Share {
 public:
  LoggedShare(Log* log, DefaultProgram* opener) : log_(log), opener_(opener) {}
  void ShareFile(const std::string& path, const std::string& subject, const std::string& text) override;

 private:
  Log* log_;
  DefaultProgram* opener_;
};

}  // namespace fc
