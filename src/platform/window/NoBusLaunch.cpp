#include "platform/window/NoBusLaunch.h"

#include <sys/stat.h>

#include <cstdlib>

namespace fc {

namespace {

constexpr const char* kAddress = "DBUS_SESSION_BUS_ADDRESS";

bool IsSocket(const std::string& path) {
  struct stat st {};
  return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode);
}

}  // namespace

NoBusLaunch::NoBusLaunch(std::string runtimeBus) {
  if (std::getenv(kAddress)) return;  // named, even empty: the library does as it is told
  if (runtimeBus.empty()) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime) runtimeBus = std::string(runtime) + "/bus";
  }
  // The library finds a bus there by itself: nothing would be launched.
  if (IsSocket(runtimeBus)) return;
  armed_ = setenv(kAddress, kNoBus, 1) == 0;
}

NoBusLaunch::~NoBusLaunch() { Disarm(); }

void NoBusLaunch::Disarm() {
  if (!armed_) return;
  armed_ = false;
  unsetenv(kAddress);
}

}  // namespace fc
