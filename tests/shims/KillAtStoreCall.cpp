// Preloaded into a copy of the game (LD_PRELOAD) by the crash tests: counts
// the calls that change the store's files (writes, syncs, truncations and
// deletions of prefs.sqlite3 and its journal) and kills the process with
// SIGKILL at the call numbered FC_KILL_AT_STORE_CALL, just before it runs.
// With FC_STORE_CALLS_OUT set, a run that ends writes its count there.
#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

long gCalls = 0;

bool IsStoreFile(const char* path) { return path != nullptr && std::strstr(path, "prefs.sqlite3") != nullptr; }

bool IsStore(int fd) {
  char link[64], path[4096];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  const ssize_t n = readlink(link, path, sizeof path - 1);
  if (n <= 0) return false;
  path[n] = '\0';
  return IsStoreFile(path);
}

void Count() {
  ++gCalls;
  const char* at = std::getenv("FC_KILL_AT_STORE_CALL");
  if (at != nullptr && std::atol(at) == gCalls) raise(SIGKILL);
}

template <class F>
F Next(F, const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

struct Report {
  ~Report() {
    const char* out = std::getenv("FC_STORE_CALLS_OUT");
    if (out == nullptr) return;
    if (FILE* f = std::fopen(out, "w")) {
      std::fprintf(f, "%ld\n", gCalls);
      std::fclose(f);
    }
  }
} gReport;

}  // namespace

extern "C" {

ssize_t pwrite64(int fd, const void* bytes, size_t n, off_t at) {
  static auto real = Next(&pwrite64, "pwrite64");
  if (IsStore(fd)) Count();
  return real(fd, bytes, n, at);
}

ssize_t write(int fd, const void* bytes, size_t n) {
  static auto real = Next(&write, "write");
  if (IsStore(fd)) Count();
  return real(fd, bytes, n);
}

int fsync(int fd) {
  static auto real = Next(&fsync, "fsync");
  if (IsStore(fd)) Count();
  return real(fd);
}

int fdatasync(int fd) {
  static auto real = Next(&fdatasync, "fdatasync");
  if (IsStore(fd)) Count();
  return real(fd);
}

int ftruncate64(int fd, off_t length) {
  static auto real = Next(&ftruncate64, "ftruncate64");
  if (IsStore(fd)) Count();
  return real(fd, length);
}

int unlink(const char* path) {
  static auto real = Next(&unlink, "unlink");
  if (IsStoreFile(path)) Count();
  return real(path);
}

}  // extern "C"
