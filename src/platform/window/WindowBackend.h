#pragma once

#include <string>
#include <vector>

#include "platform/window/WindowPlatform.h"

namespace fc {

/// The window as the program drives it, behind a pure interface: the window
/// lives in a module the program loads only when a window is opened
/// (`GameModule`), so the program never names the window's own symbols.
/// Each call does what `WindowPlatform`'s of the same name does; `Open`
/// also says when there is no display to open a window on.
class WindowBackend {
 public:
  /// Bumped whenever this interface changes; a module built against
  /// another refuses to open.
  static constexpr int kApi = 1;
  /// The module's entry: a new window (not yet open), or null when `api`
  /// is not the module's own.
  using NewFn = WindowBackend* (*)(int api);
  static constexpr const char* kModule = "flipper-cricket-window.so";
  static constexpr const char* kEntry = "fc_window_backend_new";

  virtual ~WindowBackend() = default;
  virtual bool Open(const WindowOptions& options, Log* log, std::string* error) = 0;
  virtual void Close() = 0;
  virtual bool PumpEvents(Scene& scene) = 0;
  virtual void Render(Scene& scene) = 0;
  virtual void Present() = 0;
  virtual bool frameDrawn() const = 0;
  virtual void SetOverlay(std::vector<std::string> lines) = 0;
  virtual float FrameSeconds() = 0;
  virtual void Pace(bool busy) = 0;
  virtual bool SaveScreenshot(const std::string& pngPath, std::string* error) = 0;
  virtual Screen& screen() = 0;
  virtual Quality& quality() = 0;
  virtual WindowPlatform::Place place() const = 0;
};

}  // namespace fc
