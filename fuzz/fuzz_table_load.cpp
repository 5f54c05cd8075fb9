// Loads a table file made of arbitrary bytes, as the game does (with the
// checks that an innings can be played on it). A table the loader accepts
// must build its bodies and run frames without the physics library
// stopping the program; one it refuses must say why.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "FuzzSupport.h"
#include "app/ProcessApp.h"
#include "assembly/SceneBuilder.h"
#include "assembly/TableLoader.h"
#include "engine/Scene.h"
#include "engine/Services.h"
#include "platform/files/MemoryPrefsStore.h"
#include "../tests/platform/TempFolder.h"

using fc::fuzz::NullLog;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  NullLog log;
  fc::MemoryPrefsStore prefs;
  fc::Services services;
  services.prefs = &prefs;
  services.log = &log;
  {
    fc::Scene scene(services, 1);
    std::string error;
    // Named inside the tables folder, so "base" finds the shipped tables.
    const bool loaded = fc::TableLoader().RequirePlayable().LoadText(
        scene, text, std::string(FC_DATA_DIR) + "/tables/fuzz.json", nullptr, &error);
    if (!loaded) {
      if (error.empty()) std::abort();  // a refusal always says why
      return 0;
    }
  }
  // Accepted: the whole game on it, a match started and two seconds played.
  static const fc::test::TempFolder folder;
  static const bool tablesCopied = [] {
    // The shipped tables beside the file, for a "base" to be found.
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(std::string(FC_DATA_DIR) + "/tables", ec))
      std::filesystem::copy_file(e.path(), folder.path() + "/" + e.path().filename().string(), ec);
    return true;
  }();
  (void)tablesCopied;
  const std::string file = folder.WriteFile("fuzz.json", text);
  fc::ProcessApp app(folder.path());
  services.app = &app;
  fc::Scene scene(services, 1);
  fc::SceneConfig config;
  config.dataDir = FC_DATA_DIR;
  config.tableFile = file;
  std::string error;
  if (!fc::BuildScene(scene, config, &error)) std::abort();  // the loader accepted it a moment ago
  scene.Frame(0.0f);
  scene.ui().Choose("teamSelectList", 1);
  scene.ui().Choose("formatSelectList", 1);
  scene.ui().Click("playT20Button");
  for (int frame = 0; frame < 120; ++frame) scene.Frame(1.0f / 60.0f);
  return 0;
}
