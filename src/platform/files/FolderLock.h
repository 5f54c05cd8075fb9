#pragma once

#include <memory>
#include <string>

namespace fc {

/// Sole ownership of a save folder by one running copy of the game: an
/// exclusive `flock` on `<folder>/prefs.lock`, held while the handle lives.
/// The system drops the lock when the process ends in any way (a kill, a
/// crash, a power cut), so a stale lock never locks the player out.
///
/// Within one process the folder's lock is shared: a second `Acquire` of
/// the same folder while the first handle lives gets the same handle.
///
///   std::string why;
///   auto lock = FolderLock::Acquire(folder, &why);
///   if (!lock) ...;   // `why` says: another copy owns it, or no lock file
class FolderLock {
 public:
  static constexpr const char* kFileName = "prefs.lock";

  enum class Refused { None, OtherOwner, NoLockFile };

  /// The lock of `folder` (which must exist), or null with the reason in
  /// `why` and its kind in `refused` (when given).
  static std::shared_ptr<FolderLock> Acquire(const std::string& folder, std::string* why, Refused* refused = nullptr);

  /// False when the lock file at the folder's path is no longer the one
  /// this handle locked (deleted, replaced): another copy may then lock
  /// the new one while this one believes it owns the folder.
  bool StillHeld() const;

  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  FolderLock(int fd, std::string key, std::string path) : fd_(fd), key_(std::move(key)), path_(std::move(path)) {}
  int fd_;
  std::string key_;
  std::string path_;
};

}  // namespace fc
