#pragma once

#include <cstdio>
#include <string>

#include "engine/Services.h"

namespace fc {

/// The device log in a file (`--log FILE`): opened for appending, so earlier
/// runs stay; each call writes the line (made safe by `Log`), then one
/// newline, and flushes it.
///
/// When the file cannot be opened, `ok()` is false, `error()` says why, and
/// the lines go to standard error instead, so none is lost.
class FileLog : public Log {
 public:
  explicit FileLog(const std::string& path);
  ~FileLog() override;
  FileLog(const FileLog&) = delete;
  FileLog& operator=(const FileLog&) = delete;

  bool ok() const { return file_ != nullptr; }
  const std::string& error() const { return error_; }
  const std::string& path() const { return path_; }

 protected:
  void Put(const std::string& line) override;

 private:
  std::string path_;
  std::string error_;
  std::FILE* file_ = nullptr;
};

}  // namespace fc
