#pragma once

#include <iosfwd>
#include <string>

#include "engine/Services.h"

namespace fc {

/// The device log on a stream (standard error unless told otherwise): each
/// call writes the line (made safe by `Log`), then one newline, and
/// flushes, so the line is out even if the program dies right after.
class StreamLog : public Log {
 public:
  StreamLog();
  /// Writes to `out`, which must outlive the log.
  explicit StreamLog(std::ostream& out);

 protected:
  void Put(const std::string& line) override;

 private:
  std::ostream* out_;
};

}  // namespace fc
