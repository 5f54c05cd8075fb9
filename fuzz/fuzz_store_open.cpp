// Opens a store file made of arbitrary bytes: the store must never crash,
// whatever the file holds (it puts a bad file aside and starts empty), and
// must stay usable afterwards.
//
// Built by the CMake rules of this folder: make fuzz (libFuzzer, clang), or
// the replay program every build runs over corpus/store_open.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "engine/Services.h"
#include "platform/files/SqlitePrefsStore.h"
// The temporary folder the store tests use (header only).
#include "../tests/platform/TempFolder.h"

namespace {

class NullLog : public fc::Log {
 public:
  void Write(const std::string&) override {}
};

// Removed when the fuzzer exits.
const std::string& Folder() {
  static const fc::test::TempFolder folder;
  return folder.path();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string& folder = Folder();
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) std::filesystem::remove(entry.path(), ec);
  std::ofstream(folder + "/" + fc::SqlitePrefsStore::kFileName, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  NullLog log;
  fc::SqlitePrefsStore store(folder, &log);
  store.GetInt("AchRuns");
  store.GetString("TeamName");
  store.SetInt("AchRuns", 1);
  store.SetString("TeamName", "Lions");
  store.DeleteKey("Team1");
  store.Flush();
  return 0;
}
