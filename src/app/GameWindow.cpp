/*
 * Opens the window, runs the frame loop in it and takes it down again; a build without
 * FC_HAVE_WINDOW gets versions that refuse or do nothing. OpenWindow loads the window module and
 * puts its screen and quality objects into the services. RunWindow then calls WindowFrame until
 * the window is closed, a quit is requested or the --quit-after time has passed. Afterwards it
 * stores the window's place, shuts down and closes the window, in that order.
 */
#include <algorithm>
#include <chrono>
#include <iostream>

#include "app/Autoplayer.h"
#include "app/FrameReport.h"
#include "app/Game.h"
#include "screens/UIManager.h"
#include "app/ProcessApp.h"
#include "app/WindowReplay.h"
#include "app/MenuPilot.h"
#include "app/OutreachServices.h"
#include "engine/PrefsStore.h"
#include "prefs/Keys.h"

#include "platform/modules/GameModule.h"
#include "platform/window/WindowBackend.h"

namespace fc {

// The constructor and destructor live here, where the window's type is known.
Game::Game(Options options) : options_(std::move(options)) {}

// RunWindow has already called Shutdown on its own way out, so Shutdown must bear a second call
// here.
Game::~Game() {
  Shutdown();
  replay_.reset();
  scene_.reset();  // behaviours may hold the window's services
  CloseWindow();
}

#ifdef FC_HAVE_WINDOW

bool Game::OpenWindow(Services& services, std::string* error) {
  // The window and the libraries under it are loaded now, not at start:
  // a run without a window never binds them.
  auto make = reinterpret_cast<WindowBackend::NewFn>(
      GameModule::Entry(WindowBackend::kModule, WindowBackend::kEntry, error));
  if (make) window_.reset(make(WindowBackend::kApi));
  if (!window_) {
    // Two failures meet here: without an entry function the text from Entry is kept, while a
    // function that returned null for kApi gets this text instead.
    if (make) *error = std::string("the window module ") + WindowBackend::kModule + " is of another build";
    *error = "cannot open the window: " + *error + " (--headless runs without it)";
    return false;
  }
  WindowOptions w;
  w.width = options_.width;
  w.height = options_.height;
  w.fullscreen = options_.fullscreen;
  // Without options the window opens where the last run left it.
  PrefsStore& prefs = *services.prefs;
  // Any of --width, --height and --fullscreen sets windowGiven, and then the stored position is
  // ignored along with the size.
  if (!options_.windowGiven && prefs.HasKey(keys::WindowWidth) && prefs.HasKey(keys::WindowHeight)) {
    // The same limits as --width and --height have, so a stored width of 50 opens as 160.
    w.width = std::clamp(prefs.GetInt(keys::WindowWidth), 160, 8192);
    w.height = std::clamp(prefs.GetInt(keys::WindowHeight), 160, 8192);
    if (prefs.HasKey(keys::WindowX) && prefs.HasKey(keys::WindowY))
      w.position = glm::ivec2(prefs.GetInt(keys::WindowX), prefs.GetInt(keys::WindowY));
    w.fullscreen = prefs.GetInt(keys::WindowFullScreen) != 0;
  }
  w.dataDir = programDataDir_;
  w.layoutOut = options_.layoutOut;
  if (!window_->Open(w, log_.get(), error)) return false;
  services.screen = &window_->screen();
  services.quality = &window_->quality();
  return true;
}

int Game::RunWindow() {
  if (!options_.script.empty()) {
    // A script drives the screens as without the window, with every frame
    // drawn: screenshots of any screen for people and tests.
    int code = RunUnattended();
    return SaveScreenshot() ? code : 1;
  }
  MenuPilot pilot(options_.format, options_.teamSlot, options_.target);
  const auto start = std::chrono::steady_clock::now();
  int code = 0;
  for (bool open = true; open && !quitRequested();) {
    report_->FrameBegins();
    // Both act before WindowFrame, so their input is in place when the frame runs. They rest
    // during a replay, since they would work the game's scene behind it.
    if (autoplay_ && !replay_) {
      pilot.Step(*scene_);
      autoplayer_->Step(*scene_);
    }
    open = WindowFrame(window_->FrameSeconds());
    // A match moves every frame; the other screens rest at a low rate
    // until the player does something.
    window_->Pace(UiModel::IsVisible(*UIManager::instance(scene()).matchScreen));
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Checked after a frame, so even a tiny limit draws one; 0 means no limit. Without a script
    // this is the one way out that saves the picture.
    if (options_.quitAfter > 0.0 && elapsed >= options_.quitAfter) {
      if (!SaveScreenshot()) code = 1;
      break;
    }
  }
  // Reads the window and writes to the store, so it comes before both are shut.
  KeepWindowPlace();
  Shutdown();
  window_->Close();
  return code;
}

bool Game::WindowFrame(float seconds) {
  if (replay_) {
    // This reference points into replay_, and TakeReplayAsks may end the replay, so that call
    // comes last. Replay frames are not passed to the frame report.
    Scene& replay = replay_->scene();
    const bool open = window_->PumpEvents(replay);
    window_->SetOverlay({});
    replay_->Frames(seconds, app_->replaySpeed, [this, &replay] { window_->Render(replay); });
    window_->Present();
    TakeReplayAsks();
    return open;
  }
  const bool open = window_->PumpEvents(*scene_);
  if (scene_->input().Pressed(KeyName::F3)) report_->overlayShown = !report_->overlayShown;
  window_->SetOverlay(report_->overlayShown ? report_->OverlayLines() : std::vector<std::string>{});
  // Drawing is handed over as a callback, so the scene decides when in its frame it happens;
  // Present follows once the frame has returned.
  scene_->Frame(seconds, [this] { window_->Render(*scene_); });
  window_->Present();
  ShowSavesNotice();
  report_->FrameDone(*scene_, window_->frameDrawn());
  TakeReplayAsks();
  return open;
}

bool Game::SaveScreenshot() {
  // No picture asked for counts as success, so a script's own exit code passes through.
  if (options_.screenshot.empty()) return true;
  std::string error;
  if (window_->SaveScreenshot(options_.screenshot, &error)) return true;
  std::cerr << "flipper-cricket: " << error << "\n";
  return false;
}

void Game::CloseWindow() { window_.reset(); }

void Game::KeepWindowPlace() {
  const WindowPlatform::Place p = window_->place();
  // A place without a real size is not stored; the one from an earlier run stays.
  if (p.size.x <= 0 || p.size.y <= 0) return;
  PrefsStore& prefs = *prefs_;
  prefs.SetInt(keys::WindowX, p.position.x);
  prefs.SetInt(keys::WindowY, p.position.y);
  prefs.SetInt(keys::WindowWidth, p.size.x);
  prefs.SetInt(keys::WindowHeight, p.size.y);
  prefs.SetInt(keys::WindowFullScreen, p.fullscreen ? 1 : 0);
  prefs.Flush();
}

#else

bool Game::OpenWindow(Services&, std::string* error) {
  *error = "this build has no window; run with --headless";
  return false;
}

// Still runs the quit path before giving the failure code.
int Game::RunWindow() {
  Shutdown();
  return 2;
}

void Game::CloseWindow() {}
void Game::KeepWindowPlace() {}
bool Game::WindowFrame(float) { return false; }
bool Game::SaveScreenshot() { return false; }

#endif

}  // namespace fc
