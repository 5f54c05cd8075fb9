/*
 * Renames a damaged file and its SQLite companions to one stamped name. The main file goes first,
 * so if that rename fails nothing has moved yet.
 */
#include "platform/files/FileAside.h"

#include <array>
#include <filesystem>
#include <system_error>

namespace fc {

namespace {

namespace fs = std::filesystem;

bool Taken(const std::string& path) {
  std::error_code ec;
  // symlink_status: a dangling link still occupies the name.
  return fs::exists(fs::symlink_status(path, ec));
}

constexpr std::array<const char*, 3> kCompanions = {"-wal", "-shm", "-journal"};

}  // namespace

std::string FileAside::FreeName(const std::string& path, std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string base = path + ".corrupt-" + stamp;
  std::string name = base;
  for (int n = 2; Taken(name); ++n) name = base + "-" + std::to_string(n);
  return name;
}

bool FileAside::Move(const std::string& path, std::string* aside, std::string* error) {
  const std::string target = FreeName(path, std::time(nullptr));
  std::error_code ec;
  fs::rename(path, target, ec);
  if (ec) {
    *error = ec.message();
    return false;
  }
  for (const char* suffix : kCompanions) {
    const std::string companion = path + suffix;
    // Companions exist only in some journal modes, so a missing one is no error. The suffix
    // follows the stamp, as in `.corrupt-20240102-030405-wal`, which keeps the moved database
    // paired with its log.
    if (!Taken(companion)) continue;
    fs::rename(companion, target + suffix, ec);
    if (ec) {
      *error = "moved the file to " + target + " but not " + companion + ": " + ec.message();
      return false;
    }
  }
  *aside = target;
  // Set only when everything has moved; after a companion's failure the new name is found in
  // `error` alone.
  return true;
}

}  // namespace fc
