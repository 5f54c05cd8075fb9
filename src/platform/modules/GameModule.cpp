#include "platform/modules/GameModule.h"

#include <dlfcn.h>

#include <cstring>
#include <filesystem>
#include <vector>

#ifndef FC_VERSION
#error "FC_VERSION must come from the build (the project's version)"
#endif

namespace fc {

namespace {

/// Where `file` may be, in the order looked at.
std::vector<std::filesystem::path> Places(const std::string& file) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  const fs::path bin = exe.parent_path();
  return {bin / file, bin.parent_path() / file, bin.parent_path() / "lib" / "games" / "flipper-cricket" / file};
}

}  // namespace

const char* GameModule::version() { return FC_VERSION; }

void* GameModule::Entry(const std::string& file, const char* symbol, std::string* error) {
  namespace fs = std::filesystem;
  const std::vector<fs::path> places = Places(file);
  std::error_code ec;
  const fs::path* found = nullptr;
  for (const fs::path& p : places)
    if (fs::is_regular_file(p, ec)) {
      found = &p;
      break;
    }
  if (!found) {
    *error = "the game's module " + file + " is missing (looked for " +
             (places.empty() ? std::string("it beside the program") : places.back().string()) + "); reinstall the game";
    return nullptr;
  }
  // The module itself is linked to bind at once (a symbol it lacks is said
  // here, not as a crash in the middle of a frame); the libraries under it
  // bind their calls as they are first made, as at a program's start,
  // rather than all of the fifty at once.
  void* module = dlopen(found->c_str(), RTLD_LAZY | RTLD_LOCAL | RTLD_NODELETE);
  if (!module) {
    const char* why = dlerror();
    *error = "cannot load the game's module " + found->string() + ": " + (why ? why : "unknown reason");
    return nullptr;
  }
  const auto* built = static_cast<const char*>(dlsym(module, "fc_module_version"));
  if (!built || std::strcmp(built, version()) != 0) {
    *error = "the game's module " + found->string() + " is of version " + (built ? built : "unknown") +
             ", not the program's " + version() + "; reinstall the game";
    return nullptr;
  }
  void* entry = dlsym(module, symbol);
  if (!entry) *error = "the game's module " + found->string() + " has no entry " + symbol;
  return entry;
}

}  // namespace fc
