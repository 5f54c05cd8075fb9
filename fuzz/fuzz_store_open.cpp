// Opens a store file made of arbitrary bytes. Whatever the file holds, the
// store must not crash, must be usable at once (a bad file is put aside and
// its readable rows carried over), must save, and must read back exactly
// what it saved.
//
// Built by the CMake rules of this folder: make fuzz (libFuzzer, clang), or
// the replay program every build runs over corpus/fuzz_store_open.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "FuzzSupport.h"
#include "engine/Services.h"
#include "platform/files/SqlitePrefsStore.h"
#include "../tests/platform/TempFolder.h"

namespace {

using fc::fuzz::NullLog;

// Removed when the fuzzer exits.
const std::string& Folder() {
  static const fc::test::TempFolder folder;
  return folder.path();
}

void Require(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string& folder = Folder();
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) std::filesystem::remove(entry.path(), ec);
  std::ofstream(folder + "/" + fc::SqlitePrefsStore::kFileName, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  NullLog log;
  {
    fc::SqlitePrefsStore store(folder, &log, 0);
    Require(store.persistent() && store.savesOff().empty());
    store.GetInt("AchRuns");
    store.GetString("TeamName");
    store.SetInt("AchRuns", 1);
    store.SetString("TeamName", std::string("Lions\0'; --", 11));
    store.DeleteKey("Team1");
    Require(store.Flush());
  }
  fc::SqlitePrefsStore again(folder, &log, 0);
  Require(again.persistent());
  Require(again.GetInt("AchRuns") == 1);
  Require(again.GetString("TeamName") == std::string("Lions\0'; --", 11));
  Require(!again.HasKey("Team1"));
  return 0;
}
