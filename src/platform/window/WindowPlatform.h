#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace fc {

class AudioMixer;
class Log;
class Quality;
class Scene;
class Screen;
class TableView;

struct WindowOptions {
  int width = 540;  ///< window units; a portrait phone by default
  int height = 960;
  /// Where the window's top-left goes on the desktop; left centred when
  /// unset or off every display (a screen that has since gone).
  std::optional<glm::ivec2> position;
  bool fullscreen = false;
  bool vsync = true;
  bool hidden = false;  ///< no window on screen (frames are still drawn and captured)
  bool audio = true;    ///< open a sound device (silent without one)
  std::string title = "Flipper Cricket";
  std::string dataDir;    ///< `<dataDir>/fonts` is searched for DejaVu Sans before the system's fonts
  std::string layoutOut;  ///< when set, where every frame's layout is written (see LayoutReport)
};

/// The game in a window: SDL2 for the window, input, gamepads and sound,
/// OpenGL 3.3 for the table, Dear ImGui for the screens. One per program
/// run. A frame of the windowed game:
///
///   WindowPlatform w;
///   if (!w.Open(options, &log, &error)) ...;
///   services.screen = &w.screen(); services.quality = &w.quality();
///   while (w.PumpEvents(scene) && !app.quitRequested()) {
///     scene.Frame(w.FrameSeconds(), [&] { w.Render(scene); });
///     w.Present();
///   }
///   // the quit path: scene.RunQuitHooks() ...
///
/// `Render` runs inside the scene's frame (its draw step): the screens'
/// controls call their bindings from there, and the sounds the frame asked
/// for start. When the window goes to the background (minimised, focus
/// lost, the system's background notice) `PumpEvents` runs the scene's
/// background hooks (the store flushes there) and then the handler set with
/// `OnBackground`, once per stay in the background.
class WindowPlatform {
 public:
  WindowPlatform();
  ~WindowPlatform();
  WindowPlatform(const WindowPlatform&) = delete;
  WindowPlatform& operator=(const WindowPlatform&) = delete;

  /// Opens the window with an OpenGL 3.3 core context, the screens and the
  /// sound. On failure returns false with the reason in `error`. `log` (may
  /// be null) gets one line about the graphics and any sound trouble.
  bool Open(const WindowOptions& options, Log* log, std::string* error);
  void Close();
  bool isOpen() const;

  /// True when there is a display to open a window on: `DISPLAY` or
  /// `WAYLAND_DISPLAY` is set, or SDL was told a video driver by name.
  static bool HaveDisplay();

  /// Feeds the pending events to the screens and the scene's input. False
  /// once the user has closed the window.
  bool PumpEvents(Scene& scene);
  /// Draws the table and the screens into the frame (no swap yet).
  void Render(Scene& scene);
  /// The part of `Render` that runs on the processor: the table's draw
  /// list and the screens' ImGui frame, without handing them to OpenGL.
  void BuildDrawLists(Scene& scene);
  /// Shows the drawn frame.
  void Present();
  /// True when the last frame reached the screen (false when it looked as
  /// the one before and was not drawn again).
  bool frameDrawn() const;
  /// Lines shown over everything at the top left (the performance figures);
  /// none, nothing is shown.
  void SetOverlay(std::vector<std::string> lines);
  /// Real seconds since the last call, at most 0.1 (a stall does not turn
  /// into one huge step); 1/60 on the first call.
  float FrameSeconds();
  /// Waits until the next frame's deadline, so the window never draws
  /// faster than the display shows: the display's refresh rate (60 Hz when
  /// it does not say), or `idleHz` while nothing moves (`busy` false and no
  /// input for a moment). The deadlines are a fixed grid: a late frame
  /// makes the next begin at once, not every later one late. When vsync
  /// holds the swap to the display, the wait is already over and nothing
  /// more is slept.
  void Pace(bool busy, double idleHz = 20.0);

  /// Writes the last drawn frame as a PNG file.
  bool SaveScreenshot(const std::string& pngPath, std::string* error);

  void OnBackground(std::function<void()> handler);
  void OnForeground(std::function<void()> handler);

  Screen& screen();
  Quality& quality();
  AudioMixer& audio();
  TableView& table();
  /// F11 and Alt+Enter do this: full screen on the window's display, or
  /// back to the window as it was.
  void ToggleFullScreen();
  /// Where the window is, to open it there the next time: the windowed
  /// size and place (kept while full screen) and whether it is full screen.
  struct Place {
    glm::ivec2 position{0}, size{0};
    bool fullscreen = false;
  };
  Place place() const;

  /// Window size in window units and the drawable size in pixels.
  glm::vec2 windowSize() const;
  glm::ivec2 drawableSize() const;

 private:
  /// Sets the screens' keyboard and pad walking for the coming frame.
  void NavigationInputs();
  /// Draws the overlay's lines, if any, over the screens.
  void DrawOverlay();

  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace fc
