#include "platform/files/DataDir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace fc {

namespace {

std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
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

bool DataDir::Create(const std::string& folder, std::string* error) {
  auto fail = [error](const std::string& why) {
    if (error != nullptr) *error = why;
    return false;
  };
  if (folder.empty()) return fail("no folder was given (no home folder found)");
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return fail(ec.message());
  if (!std::filesystem::is_directory(folder, ec)) return fail("it exists and is not a folder");
  return true;
}

}  // namespace fc
