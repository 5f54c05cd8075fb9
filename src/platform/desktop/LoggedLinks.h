#pragma once

#include <string>

#include "engine/Services.h"

namespace fc {

class DefaultProgram;

/// The `Links` service. Every link is written to the log as
/// `open: LINK`; on the desktop (`opener` given) it is then opened with the
/// default program: the browser, or the mail program for a mail link. Only
/// http, https and mailto links are opened: anything else (a file, a
/// program, an option word) is refused with a log line.
class LoggedLinks : public Links {
 public:
  LoggedLinks(Log* log, DefaultProgram* opener) : log_(log), opener_(opener) {}
  void Open(const std::string& url) override;

  /// True for the links this service opens.
  static bool Openable(const std::string& url);

 private:
  void Write(const std::string& line) const;
  Log* log_;
  DefaultProgram* opener_;
};

}  // namespace fc
