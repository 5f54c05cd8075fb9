/*
 * Registers a copy of SQLite's default VFS as the new default and routes its file calls through
 * small forwarding functions. Opening a file sets up a wrapper whose method table points here, and
 * each call is passed on to the real file object stored right behind it. Writes and truncations
 * first look at the shared static flag, so a test can switch the failure on and off while a
 * database is open. The constructor must run before the database is opened, since a connection
 * takes its VFS at opening.
 */
#include "reliability/FailingDisk.h"

#include <sqlite3.h>

#include <cstring>

namespace fc::test {

bool FailingDisk::full = false;

namespace {

// SQLite keeps the pointers it is given to the VFS and the method table, so these live for the
// whole program and not inside the object.
sqlite3_vfs* real = nullptr;
sqlite3_vfs shim;
sqlite3_io_methods methods;

/// Our file: the real file's object follows it in the same allocation.
struct File {
  // Must stay the first member: SQLite hands back a sqlite3_file pointer, and Of() casts it
  // straight to File.
  sqlite3_file base;
  sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};
File* Of(sqlite3_file* f) { return reinterpret_cast<File*>(f); }

int Close(sqlite3_file* f) { return Of(f)->real()->pMethods->xClose(Of(f)->real()); }
int Read(sqlite3_file* f, void* p, int n, sqlite3_int64 at) {
  return Of(f)->real()->pMethods->xRead(Of(f)->real(), p, n, at);
}
int Write(sqlite3_file* f, const void* p, int n, sqlite3_int64 at) {
  // Answered before the real file is reached, so a refused write leaves no bytes behind.
  if (FailingDisk::full) return SQLITE_FULL;
  return Of(f)->real()->pMethods->xWrite(Of(f)->real(), p, n, at);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
  if (FailingDisk::full) return SQLITE_FULL;
  return Of(f)->real()->pMethods->xTruncate(Of(f)->real(), size);
}
int Sync(sqlite3_file* f, int flags) { return Of(f)->real()->pMethods->xSync(Of(f)->real(), flags); }
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Of(f)->real()->pMethods->xFileSize(Of(f)->real(), size); }
int Lock(sqlite3_file* f, int l) { return Of(f)->real()->pMethods->xLock(Of(f)->real(), l); }
int Unlock(sqlite3_file* f, int l) { return Of(f)->real()->pMethods->xUnlock(Of(f)->real(), l); }
int CheckReserved(sqlite3_file* f, int* out) { return Of(f)->real()->pMethods->xCheckReservedLock(Of(f)->real(), out); }
int Control(sqlite3_file* f, int op, void* arg) {
  return Of(f)->real()->pMethods->xFileControl(Of(f)->real(), op, arg);
}
int SectorSize(sqlite3_file* f) { return Of(f)->real()->pMethods->xSectorSize(Of(f)->real()); }
int Characteristics(sqlite3_file* f) { return Of(f)->real()->pMethods->xDeviceCharacteristics(Of(f)->real()); }
int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** p) {
  return Of(f)->real()->pMethods->xShmMap(Of(f)->real(), page, size, extend, p);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return Of(f)->real()->pMethods->xShmLock(Of(f)->real(), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) { Of(f)->real()->pMethods->xShmBarrier(Of(f)->real()); }
int ShmUnmap(sqlite3_file* f, int remove) { return Of(f)->real()->pMethods->xShmUnmap(Of(f)->real(), remove); }

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
  File* mine = Of(f);
  // The real VFS gets its own pointer instead of the shim's, and opens into the space behind our
  // header.
  const int rc = real->xOpen(real, name, mine->real(), flags, outFlags);
  // SQLite calls xClose only on files whose methods are set.
  mine->base.pMethods = mine->real()->pMethods != nullptr ? &methods : nullptr;
  return rc;
}
int Delete(sqlite3_vfs*, const char* name, int syncDir) { return real->xDelete(real, name, syncDir); }
int Access(sqlite3_vfs*, const char* name, int flags, int* out) { return real->xAccess(real, name, flags, out); }
int FullPathname(sqlite3_vfs*, const char* name, int n, char* out) { return real->xFullPathname(real, name, n, out); }

}  // namespace

FailingDisk::FailingDisk() {
  full = false;
  real = sqlite3_vfs_find(nullptr);
  // Copying first keeps the entries not replaced below, such as time, sleep and randomness,
  // working as the system's.
  std::memcpy(&shim, real, sizeof shim);
  shim.zName = "fc-failing-disk";
  // SQLite allocates this many bytes per file, so it must cover both objects: a header of 8 and a
  // real file of 120 would ask for 128.
  shim.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
  shim.xOpen = Open;
  shim.xDelete = Delete;
  shim.xAccess = Access;
  shim.xFullPathname = FullPathname;
  std::memset(&methods, 0, sizeof methods);
  // Version 2 includes the shared-memory calls that WAL mode needs; the version 3 entries stay
  // null and SQLite does not look at them.
  methods.iVersion = 2;
  methods.xClose = Close;
  methods.xRead = Read;
  methods.xWrite = Write;
  methods.xTruncate = Truncate;
  methods.xSync = Sync;
  methods.xFileSize = FileSize;
  methods.xLock = Lock;
  methods.xUnlock = Unlock;
  methods.xCheckReservedLock = CheckReserved;
  methods.xFileControl = Control;
  methods.xSectorSize = SectorSize;
  methods.xDeviceCharacteristics = Characteristics;
  methods.xShmMap = ShmMap;
  methods.xShmLock = ShmLock;
  methods.xShmBarrier = ShmBarrier;
  methods.xShmUnmap = ShmUnmap;
  sqlite3_vfs_register(&shim, 1);
}

FailingDisk::~FailingDisk() {
  full = false;
  sqlite3_vfs_unregister(&shim);
  // Registering a VFS that is already known only makes it the default again.
  sqlite3_vfs_register(real, 1);
}

}  // namespace fc::test
