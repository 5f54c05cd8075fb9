/*
 * Works out the folders for saves, cache and state from the environment, and makes a folder on
 * request. The three lookups share one resolver and only build a path, with "" standing for no
 * home found. That "" can go straight to the creating step, which turns it into an error message.
 * Nothing is remembered, so each call reads the environment afresh.
 */
#include "platform/files/DataDir.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

namespace fc {

namespace {

std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf gives -1 when the system states no limit, hence the fallback size. The entry's strings
  // live in this buffer, and returning pw_dir copies it out before the buffer goes.
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
      found->pw_dir != nullptr)
    return found->pw_dir;
  return "";
}

}  // namespace

std::string DataDir::Resolve(const char* xdgVariable, const char* homeRelative) {
  if (const char* base = std::getenv(xdgVariable); base != nullptr && base[0] == '/')
    return (std::filesystem::path(base) / kAppFolder).string();
  const std::string home = HomeFolder();
  if (home.empty()) return "";
  return (std::filesystem::path(home) / homeRelative / kAppFolder).string();
}

std::string DataDir::DataFolder(const std::string& overrideDir) {
  if (!overrideDir.empty()) return overrideDir;
  return Resolve("XDG_DATA_HOME", ".local/share");
}

std::string DataDir::CacheFolder() { return Resolve("XDG_CACHE_HOME", ".cache"); }

std::string DataDir::StateFolder() { return Resolve("XDG_STATE_HOME", ".local/state"); }

bool DataDir::Create(const std::string& folder, std::string* error) {
  auto fail = [error](const std::string& why) {
    if (error != nullptr) *error = why;
    return false;
  };
  if (folder.empty()) return fail("no folder was given (no home folder found)");
  // Each missing folder is made for this user alone, whatever the umask:
  // the saves and the shared picture are nobody else's to read or replace.
  std::filesystem::path made;
  for (const auto& part : std::filesystem::path(folder)) {
    made /= part;
    // For /a/b this tries /, /a and /a/b in turn. EEXIST also covers a plain file: in mid-path it
    // makes the next mkdir fail, at the end the folder check catches it.
    if (mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) return fail(made.string() + ": " + std::strerror(errno));
  }
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) return fail("it exists and is not a folder");
  return true;
}

}  // namespace fc
