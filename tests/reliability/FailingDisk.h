#pragma once

namespace fc::test {

/// Makes every SQLite file write fail as on a full disk (SQLITE_FULL), for
/// as long as `full` is set, without root or a real small disk: a VFS that
/// passes everything else to the system's own, installed as the default
/// while the object lives.
///
///   FailingDisk disk;
///   disk.full = true;   // writes and truncations now fail
///   disk.full = false;  // room again
class FailingDisk {
 public:
  FailingDisk();
  ~FailingDisk();
  FailingDisk(const FailingDisk&) = delete;
  FailingDisk& operator=(const FailingDisk&) = delete;

  static bool full;
};

}  // namespace fc::test
