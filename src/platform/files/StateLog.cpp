/*
 * Echoes each line as given, then stamps it with the local time, hands it to the crash note and
 * appends it to the file. The constructor opens the file through Rotate, which Put calls again
 * once the file grows past its limit. A failed open leaves file_ null, and lines then skip only
 * the file.
 */
#include "platform/files/StateLog.h"

#include <sys/time.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <ostream>

#include "platform/files/CrashNote.h"
#include "platform/files/DataDir.h"

namespace fc {

StateLog::StateLog(const std::string& folder, std::ostream* echo) : echo_(echo) {
  if (!DataDir::Create(folder, &error_)) {
    error_ = "cannot make the log folder " + folder + ": " + error_;
    return;
  }
  path_ = (std::filesystem::path(folder) / kFileName).string();
  Rotate();
}

StateLog::~StateLog() {
  if (file_ != nullptr) std::fclose(file_);
}

void StateLog::Rotate() {
  if (file_ != nullptr) std::fclose(file_);
  std::error_code ec;
  auto numbered = [this](int n) { return path_ + "." + std::to_string(n); };
  std::filesystem::remove(numbered(kKeptFiles), ec);
  // Counts down so that each name is free before its turn: with three kept, .2 becomes .3, then .1
  // becomes .2. Missing files only set ec, which is ignored.
  for (int n = kKeptFiles - 1; n >= 1; --n) std::filesystem::rename(numbered(n), numbered(n + 1), ec);
  std::filesystem::rename(path_, numbered(1), ec);
  // "e": the log is not handed to programs this one starts.
  file_ = std::fopen(path_.c_str(), "we");
  if (file_ == nullptr) error_ = "cannot write the log file " + path_ + ": " + std::strerror(errno);
}

std::string StateLog::TimeStamp() {
  timeval now{};
  gettimeofday(&now, nullptr);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  char text[64];
  const std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  char zone[16];
  std::strftime(zone, sizeof zone, "%z", &local);
  char out[96];
  std::snprintf(out, sizeof out, "%.*s.%03d %s", static_cast<int>(n), text, static_cast<int>(now.tv_usec / 1000), zone);
  return out;
}

void StateLog::Put(const std::string& line) {
  if (echo_ != nullptr) {
    echo_->write(line.data(), static_cast<std::streamsize>(line.size()));
    echo_->put('\n');
    echo_->flush();
  }
  const std::string timed = TimeStamp() + " " + line;
  CrashNote::Remember(timed);
  if (file_ == nullptr) return;
  std::fwrite(timed.data(), 1, timed.size(), file_);
  std::fputc('\n', file_);
  std::fflush(file_);
  // Checked after the write, so a file may pass the limit by its last line, which is never split.
  if (std::ftell(file_) > kMaxBytes) Rotate();
}

}  // namespace fc
