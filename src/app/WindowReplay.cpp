#include "app/WindowReplay.h"

#include "app/Autoplayer.h"
#include "app/Options.h"
#include "app/OutreachServices.h"
#include "assembly/SceneBuilder.h"
#include "engine/Scene.h"
#include "match/InningsStory.h"
#include "platform/files/MemoryPrefsStore.h"
#include "prefs/Keys.h"
#include "screens/UIManager.h"

namespace fc {

namespace {
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kBats = 11;
}  // namespace

WindowReplay::WindowReplay() = default;
WindowReplay::~WindowReplay() {
  if (scene_) scene_->RunQuitHooks();
  scene_.reset();  // before the services it borrows
}

bool WindowReplay::Start(const InningsReplay& replay, Services services, PrefsStore& player, const Options& options,
                         const std::string& dataDir, std::string* why) {
  // The team the innings was played with, by the names the player gave it.
  prefs_ = std::make_unique<MemoryPrefsStore>();
  const int slot = replay.teamSlot;
  if (player.HasKey(keys::Team(slot))) prefs_->SetString(keys::Team(slot), player.GetString(keys::Team(slot)));
  for (int n = 1; n <= kBats; ++n)
    if (player.HasKey(keys::BatTeam(n, slot)))
      prefs_->SetString(keys::BatTeam(n, slot), player.GetString(keys::BatTeam(n, slot)));
  services.prefs = prefs_.get();
  // Without a window the screen is a picture of a scene's own widgets: the
  // replay gets its own (below); in a window it is the window's.
  if (options.headless) services.screen = nullptr;
  outreach_ = std::make_unique<OutreachServices>(services.log, true);
  outreach_->AddTo(services);
  scene_ = std::make_unique<Scene>(services, replay.seed);

  SceneConfig config;
  config.dataDir = dataDir;
  config.table = replay.table;
  outreach_->Attach(*scene_, options, config.links);
  if (!options.teamFeedUrl.empty()) config.teamFeedUrl = options.teamFeedUrl;
  if (!options.indexFeedUrl.empty()) config.indexFeedUrl = options.indexFeedUrl;
  if (!BuildScene(*scene_, config, why)) return false;
  scene_->input().SetPlayerInput(false);

  // The innings starts as a headless replay starts it, frame for frame.
  scene_->Frame(0.0f);
  scene_->Frame(kFrame);
  UiModel& ui = scene_->ui();
  UIManager& s = UIManager::instance(*scene_);
  InningsStory& story = InningsStory::Of(*scene_);
  story.SetReplaySetting(replay.table, replay.teamSlot);
  const bool odi = replay.format == "ODI";
  ui.Choose(*s.teamSelectList, replay.teamSlot);
  ui.Choose(*s.formatSelectList, odi ? 2 : 1);
  story.PlayBack(replay);
  if (!ui.Type(*s.revisedTarget, std::to_string(replay.target)) || !ui.Click(*s.revisedTargetButton) ||
      !ui.Click(odi ? *s.playODIButton : *s.playT20Button)) {
    *why = "the replay's innings could not be started";
    return false;
  }
  s.ShowReplay(prefs_->GetString(keys::TeamName), replay.format, replay.target);
  return true;
}

void WindowReplay::Frames(float seconds, int speed, const std::function<void()>& draw) {
  // Frames of a sixtieth of a second, as the innings was recorded headless
  // and as a headless replay plays it, however long the window's frame.
  due_ += static_cast<double>(seconds) * speed;
  int frames = static_cast<int>(due_ / kFrame);
  due_ -= frames * static_cast<double>(kFrame);
  if (frames == 0 && draw) {
    // Nothing due: the picture only, the controls' actions kept for the next frame.
    scene_->ui().HoldActions(true);
    draw();
    scene_->ui().HoldActions(false);
    return;
  }
  for (int i = 0; i < frames; ++i) {
    // A break in play closes at once, as it did when the innings was recorded.
    Autoplayer::CloseBreak(*scene_);
    scene_->Frame(kFrame, i + 1 == frames ? draw : std::function<void()>());
  }
}

}  // namespace fc
