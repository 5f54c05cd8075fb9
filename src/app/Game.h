#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "app/Options.h"
#include "app/ScriptRunner.h"
#include "engine/Scene.h"

namespace fc {

class Autoplayer;
class FrameReport;
class OutreachServices;
class ProcessApp;
class WindowBackend;
class WindowReplay;

/// One run of the program: the services, the scene and the frame loop,
/// headless or in a window.
class Game : public ScriptHost {
 public:
  explicit Game(Options options);
  ~Game() override;

  /// Opens the store and the log and builds the scene. On failure returns
  /// false with a message for the user.
  bool Init(std::string* error);

  /// What runs without a person, with or without the window: the script,
  /// the autoplayed innings, or a single frame.
  int RunUnattended();
  /// The windowed game.
  int RunWindow();
  /// The quit path: quit hooks (the store is flushed there).
  void Shutdown();

  // ScriptHost
  /// The scene in play: a replay's while one plays, else the game's.
  Scene& scene() override;
  void RunFrame(bool paced) override;
  void SetAutoplay(bool on) override { autoplay_ = on; }
  bool quitRequested() const override;

  const Options& options() const { return options_; }
  PrefsStore& prefs() { return *prefs_; }
  Log& log() { return *log_; }
  Autoplayer* autoplayer() { return autoplayer_.get(); }

 private:
  /// Opens the window and adds its services (screen, quality); in
  /// GameWindow.cpp, the only part of the program that knows the window.
  bool OpenWindow(Services& services, std::string* error);
  void CloseWindow();
  /// Keeps the window's size, place and full-screen state for the next run.
  void KeepWindowPlace();
  /// One frame of `seconds` in the window: its events (pumped once a
  /// frame, here only), the frame, its drawing. False once the window was closed.
  bool WindowFrame(float seconds);
  /// Saves the --screenshot picture, if one was asked for; false on failure.
  bool SaveScreenshot();
  /// Shows on the menu why the saves are off, while they are.
  void ShowSavesNotice();
  /// Starts or ends a replay as a scene asked, after its frame.
  void TakeReplayAsks();

  Options options_;
  std::string programDataDir_;
  std::unique_ptr<WindowBackend> window_;
  std::unique_ptr<Log> log_;
  std::unique_ptr<PrefsStore> prefs_;
  std::unique_ptr<ProcessApp> app_;
  std::unique_ptr<OutreachServices> outreach_;  ///< before the scene: it outlives it
  std::unique_ptr<Http> http_;                  // outlives the scene, whose routines wait on it
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<WindowReplay> replay_;  ///< the innings played again, while one plays
  std::unique_ptr<Autoplayer> autoplayer_;
  std::unique_ptr<FrameReport> report_;  ///< in the window, or with --frame-log
  bool autoplay_ = false;
  bool shutDown_ = false;
  std::chrono::steady_clock::time_point nextPacedFrame_{};
};

}  // namespace fc
