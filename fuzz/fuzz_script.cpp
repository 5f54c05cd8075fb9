// Runs a script made of arbitrary bytes against the game's screens, as the
// headless program does. A script must never crash the game: each line runs
// or is refused with its line number. One scene serves every input (like a
// player who never restarts), and each input gets a budget of frames so a
// long wait cannot stall the fuzzer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "FuzzSupport.h"
#include "app/ProcessApp.h"
#include "app/ScriptRunner.h"
#include "assembly/SceneBuilder.h"
#include "engine/Scene.h"
#include "engine/Services.h"
#include "platform/files/MemoryPrefsStore.h"

namespace {

using fc::fuzz::NullLog;

class FuzzHost : public fc::ScriptHost {
 public:
  FuzzHost() : app_("/tmp") {
    services_.prefs = &prefs_;
    services_.log = &log_;
    services_.app = &app_;
    scene_ = std::make_unique<fc::Scene>(services_, 1);
    fc::SceneConfig config;
    config.dataDir = FC_DATA_DIR;
    std::string error;
    if (!fc::BuildScene(*scene_, config, &error)) std::abort();
    scene_->Frame(0.0f);
  }
  fc::Scene& scene() override { return *scene_; }
  void RunFrame(bool) override {
    if (framesLeft > 0) {
      --framesLeft;
      scene_->Frame(1.0f / 60.0f);
    }
  }
  void SetAutoplay(bool) override {}
  bool quitRequested() const override { return framesLeft <= 0; }

  int framesLeft = 0;

 private:
  fc::MemoryPrefsStore prefs_;
  NullLog log_;
  fc::ProcessApp app_;
  fc::Services services_;
  std::unique_ptr<fc::Scene> scene_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FuzzHost host;
  host.framesLeft = 120;
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::ostringstream out, err;
  const int code = fc::ScriptRunner(host, out, err).Run(in, "fuzz");
  if (code != 0 && code != 2) std::abort();
  if (code == 2 && err.str().find("fuzz:") != 0) std::abort();  // a refusal names its line
  return 0;
}
