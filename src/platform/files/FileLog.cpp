#include "platform/files/FileLog.h"

#include <cerrno>
#include <cstring>

namespace fc {

FileLog::FileLog(const std::string& path) : path_(path) {
  // "e": the log is not handed to programs this one starts.
  file_ = std::fopen(path.c_str(), "ae");
  if (file_ == nullptr) error_ = std::strerror(errno);
}

FileLog::~FileLog() {
  if (file_ != nullptr) std::fclose(file_);
}

void FileLog::Put(const std::string& line) {
  std::FILE* out = file_ != nullptr ? file_ : stderr;
  std::fwrite(line.data(), 1, line.size(), out);
  std::fputc('\n', out);
  std::fflush(out);
}

}  // namespace fc
