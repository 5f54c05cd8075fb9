#include "app/Game.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

#include "app/Autoplayer.h"
#include "app/AutoplayRunner.h"
#include "app/FrameReport.h"
#include "app/OutreachServices.h"
#include "app/ProcessApp.h"
#include "app/WindowReplay.h"
#include "platform/modules/LazyHttp.h"
#include "platform/files/CrashNote.h"
#include "platform/files/DataDir.h"
#include "platform/files/FileLog.h"
#include "platform/files/MemoryPrefsStore.h"
#include "platform/files/SqlitePrefsStore.h"
#include "platform/files/StateLog.h"
#include "assembly/SceneBuilder.h"
#include "match/InningsStory.h"
#include "engine/SceneSingleton.h"
#include "screens/UIManager.h"

namespace fc {

namespace {
constexpr float kFrame = 1.0f / 60.0f;

/// The program's own data (tables, help): $FLIPPER_CRICKET_DATA when set,
/// else share/games/flipper-cricket beside an installed binary's folder,
/// else the `flipper-cricket-data` link a build folder keeps to its source
/// tree's data (beside the binary or one folder up, for the test programs),
/// else ./data. No path of the build is compiled in: the installed program
/// is the same whichever folder it was built in.
std::string ProgramDataDir() {
  namespace fs = std::filesystem;
  if (const char* env = std::getenv("FLIPPER_CRICKET_DATA"); env && *env) return env;
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    const fs::path bin = exe.parent_path();
    for (const fs::path& candidate : {bin.parent_path() / "share" / "games" / "flipper-cricket",
                                      bin / "flipper-cricket-data", bin.parent_path() / "flipper-cricket-data"})
      if (fs::is_directory(candidate / "tables", ec)) return candidate.string();
  }
  return "data";
}
}  // namespace

bool Game::Init(std::string* error) {
  if (options_.logFile.empty()) {
    // Standard error as before, and a file a launch from the desktop menu
    // leaves behind, with a note if the game crashes.
    auto state = std::make_unique<StateLog>(DataDir::StateFolder(), &std::cerr);
    if (state->ok())
      CrashNote::Arm(DataDir::StateFolder(), state->path());
    else
      state->Write("log: " + state->error() + "; the log goes to standard error only");
    log_ = std::move(state);
  } else {
    auto file = std::make_unique<FileLog>(options_.logFile);
    if (!file->ok()) {
      *error = "cannot open the log file '" + options_.logFile + "'";
      return false;
    }
    log_ = std::move(file);
  }
  if (options_.memoryStore) {
    prefs_ = std::make_unique<MemoryPrefsStore>();
  } else {
    std::string dir = DataDir::DataFolder(options_.dataDir);
    prefs_ = std::make_unique<SqlitePrefsStore>(dir, log_.get());
  }
  app_ = std::make_unique<ProcessApp>(DataDir::CacheFolder());

  HttpLimits limits;
  limits.keepPixels = !options_.headless;  // headless, nothing draws a picture: its size is kept
  http_ = std::make_unique<LazyHttp>(log_.get(), limits);

  Services services;
  services.prefs = prefs_.get();
  services.log = log_.get();
  services.app = app_.get();
  outreach_ = std::make_unique<OutreachServices>(log_.get(), !options_.headless);
  outreach_->AddTo(services);
  services.http = http_.get();
  programDataDir_ = ProgramDataDir();
  if (!options_.headless && !OpenWindow(services, error)) return false;
  std::uint64_t seed = options_.seed ? *options_.seed : static_cast<std::uint64_t>(std::random_device{}());
  scene_ = std::make_unique<Scene>(services, seed);

  SceneConfig config;
  config.dataDir = programDataDir_;
  config.table = options_.table;
  outreach_->Attach(*scene_, options_, config.links);
  if (!options_.teamFeedUrl.empty()) config.teamFeedUrl = options_.teamFeedUrl;
  if (!options_.indexFeedUrl.empty()) config.indexFeedUrl = options_.indexFeedUrl;
  config.tableFile = options_.tableFile;
  config.adGap = options_.adGap;
  if (!BuildScene(*scene_, config, error)) return false;
  // The innings's replays name the table they were played on.
  InningsStory::Of(*scene_).SetReplaySetting(options_.table, options_.teamSlot);
  autoplayer_ = std::make_unique<Autoplayer>(seed ^ 0x9e3779b97f4a7c15ull);
  autoplayer_->SetStrategy(options_.strategy);
  autoplay_ = options_.autoplay;
  if (window_ || !options_.frameLog.empty()) {
    report_ = std::make_unique<FrameReport>();
    report_->overlayShown = options_.perf;
    if (!options_.frameLog.empty() && !report_->OpenLog(options_.frameLog, error)) return false;
    report_->Watch(*scene_);
  }
  // The scene starts: every behaviour's start-up runs before the first
  // command or frame of the player, in a frame that takes no time.
  scene_->Frame(0.0f);
  ShowSavesNotice();
  return true;
}

// Called after every frame: a flush in it may have found the disk full, or
// room again.
void Game::ShowSavesNotice() {
  const std::string why = prefs_->savesOff();
  const UIManager* s = SceneSingleton<UIManager>::Find(*scene_);
  if (!s) return;
  Widget& notice = *s->savesNotice;
  const std::string note = prefs_->savesNote();
  const std::string text = !why.empty() ? "Saves are off: " + why : note.empty() ? "" : "Saves: " + note;
  if (notice.text == text && notice.shown == !text.empty()) return;
  notice.text = text;
  notice.shown = !text.empty();
}

Scene& Game::scene() { return replay_ ? replay_->scene() : *scene_; }

void Game::TakeReplayAsks() {
  if (app_->replayEndAsked) {
    app_->replayEndAsked = false;
    replay_.reset();
  }
  if (app_->replayAsked.empty()) return;
  const std::string asked = std::move(app_->replayAsked);
  app_->replayAsked.clear();
  app_->replaySpeed = 1;
  std::string why;
  auto replay = InningsReplay::FromJson(asked, &why);
  if (replay) {
    auto played = std::make_unique<WindowReplay>();
    if (played->Start(*replay, scene_->services(), *prefs_, options_, programDataDir_, &why)) {
      replay_ = std::move(played);
      return;
    }
  }
  log_->Write("replay: cannot play the innings again: " + why);
}

bool Game::quitRequested() const { return app_ && app_->quitRequested(); }

void Game::RunFrame(bool paced) {
  if (paced) {
    auto now = std::chrono::steady_clock::now();
    if (nextPacedFrame_ > now) std::this_thread::sleep_until(nextPacedFrame_);
    nextPacedFrame_ = std::max(now, nextPacedFrame_) + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                           std::chrono::duration<double>(kFrame));
  }
  if (autoplay_ && !replay_) autoplayer_->Step(*scene_);
  if (window_) {
    // A script in the window: every frame is drawn, and the window's close
    // button (or the system's quit) ends the script as it ends the game.
    if (!WindowFrame(kFrame)) app_->Quit();
  } else if (replay_) {
    replay_->Frames(kFrame, app_->replaySpeed);
    TakeReplayAsks();
  } else {
    scene_->Frame(kFrame);
    ShowSavesNotice();
    if (report_) report_->FrameDone(*scene_, false);
    TakeReplayAsks();
  }
}

int Game::RunUnattended() {
  int code = 0;
  if (!options_.script.empty()) {
    ScriptRunner runner(*this, std::cout, std::cerr);
    if (options_.script == "-") {
      code = runner.Run(std::cin, "stdin");
    } else {
      std::error_code ec;
      std::ifstream in;
      // A folder opens as a stream on some systems and reads as empty: it is
      // never opened, and a stream not opened has no error flag to test.
      if (!std::filesystem::is_directory(options_.script, ec)) in.open(options_.script);
      if (!in.is_open()) {
        std::cerr << "cannot open the script '" << options_.script << "'"
                  << (std::filesystem::is_directory(options_.script, ec) ? ": it is a folder" : "") << "\n";
        return 2;
      }
      code = runner.Run(in, options_.script);
    }
  } else if (options_.autoplay && options_.innings > 0) {
    AutoplayRunner runner(*this);
    code = runner.Run(options_, std::cout);
  } else {
    RunFrame(false);
  }
  Shutdown();
  return code;
}

void Game::Shutdown() {
  if (shutDown_ || !scene_) return;
  shutDown_ = true;
  scene_->RunQuitHooks();
}

}  // namespace fc
