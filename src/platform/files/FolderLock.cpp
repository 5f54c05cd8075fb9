#include "platform/files/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <system_error>

namespace fc {

namespace {

/// The locks this process holds, by folder. Only the game thread opens
/// stores, so no mutex.
std::map<std::string, std::weak_ptr<FolderLock>>& Held() {
  static std::map<std::string, std::weak_ptr<FolderLock>> held;
  return held;
}

std::string KeyOf(const std::string& folder) {
  std::error_code ec;
  const auto canonical = std::filesystem::weakly_canonical(folder, ec);
  return ec ? folder : canonical.string();
}

}  // namespace

std::shared_ptr<FolderLock> FolderLock::Acquire(const std::string& folder, std::string* why, Refused* refused) {
  auto refuse = [&](Refused kind, std::string text) {
    if (refused != nullptr) *refused = kind;
    *why = std::move(text);
    return std::shared_ptr<FolderLock>();
  };
  if (refused != nullptr) *refused = Refused::None;
  const std::string key = KeyOf(folder);
  if (auto it = Held().find(key); it != Held().end())
    if (auto lock = it->second.lock()) return lock;

  const std::string path = (std::filesystem::path(folder) / kFileName).string();
  // A read-only folder may still hold the lock file from an earlier run;
  // a shared read of it can carry the lock as well as a writable one.
  int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return refuse(Refused::NoLockFile, "cannot make the lock file " + path + ": " + std::strerror(errno));
  int rc;
  do {
    rc = flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    const int err = errno;
    close(fd);
    if (err == EWOULDBLOCK) return refuse(Refused::OtherOwner, "another copy of the game is using " + folder);
    return refuse(Refused::NoLockFile, "cannot lock " + path + ": " + std::strerror(err));
  }
  std::shared_ptr<FolderLock> lock(new FolderLock(fd, key, path));
  Held()[key] = lock;
  return lock;
}

bool FolderLock::StillHeld() const {
  struct stat held {
  }, there{};
  if (fstat(fd_, &held) != 0 || stat(path_.c_str(), &there) != 0) return false;
  return held.st_dev == there.st_dev && held.st_ino == there.st_ino;
}

FolderLock::~FolderLock() {
  close(fd_);  // drops the lock
  if (auto it = Held().find(key_); it != Held().end() && it->second.expired()) Held().erase(it);
}

}  // namespace fc
