/*
 * Writes each line and its newline to a borrowed stream, flushing before Put returns.
 */
#include "platform/files/StreamLog.h"

#include <iostream>

namespace fc {

StreamLog::StreamLog() : out_(&std::cerr) {}

StreamLog::StreamLog(std::ostream& out) : out_(&out) {}

void StreamLog::Put(const std::string& line) {
  out_->write(line.data(), static_cast<std::streamsize>(line.size()));
  out_->put('\n');
  out_->flush();
}

}  // namespace fc
