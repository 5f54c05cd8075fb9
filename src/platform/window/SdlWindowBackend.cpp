/*
 * Puts a WindowPlatform behind the WindowBackend interface and hands it out through two C-linkage
 * symbols, so a program can load the window code as a module. The program reads the version
 * string, asks the factory for a backend, then opens it and drives frames. Apart from the display
 * check in Open, calls go straight to the one window the object holds.
 */
#include "platform/window/WindowBackend.h"

#ifndef FC_VERSION
#error "FC_VERSION must come from the build (the project's version)"
#endif

namespace fc {

namespace {

/// The window module's window: `WindowPlatform` behind the interface the
/// program drives.
class SdlWindowBackend final : public WindowBackend {
 public:
  bool Open(const WindowOptions& options, Log* log, std::string* error) override {
    // Checked first so that a missing display gives advice the user can act on. The text is
    // written without a null check, so error must point to a string.
    if (!WindowPlatform::HaveDisplay()) {
      *error =
          "no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not set); use --headless to run "
          "without one";
      return false;
    }
    return window_.Open(options, log, error);
  }
  void Close() override { window_.Close(); }
  bool PumpEvents(Scene& scene) override { return window_.PumpEvents(scene); }
  void Render(Scene& scene) override { window_.Render(scene); }
  void Present() override { window_.Present(); }
  bool frameDrawn() const override { return window_.frameDrawn(); }
  void SetOverlay(std::vector<std::string> lines) override { window_.SetOverlay(std::move(lines)); }
  float FrameSeconds() override { return window_.FrameSeconds(); }
  void Pace(bool busy) override { window_.Pace(busy); }
  bool SaveScreenshot(const std::string& pngPath, std::string* error) override {
    return window_.SaveScreenshot(pngPath, error);
  }
  Screen& screen() override { return window_.screen(); }
  Quality& quality() override { return window_.quality(); }
  WindowPlatform::Place place() const override { return window_.place(); }

 private:
  WindowPlatform window_;
};

}  // namespace

}  // namespace fc

extern "C" {
/// The module's version, which the program checks before anything else.
__attribute__((visibility("default"))) extern const char fc_module_version[];
// A const at this scope would have internal linkage; the extern declaration above is what lets the
// symbol be exported.
const char fc_module_version[] = FC_VERSION;

// Null when the caller was built against another interface number, since its virtual calls might
// not match this class.
__attribute__((visibility("default"))) fc::WindowBackend* fc_window_backend_new(int api) {
  return api == fc::WindowBackend::kApi ? new fc::SdlWindowBackend() : nullptr;
}
}
