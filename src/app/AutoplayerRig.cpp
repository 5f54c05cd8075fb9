/*
 * Builds a match scene without menus and drives it in steps of 1/60 s. The constructor wires
 * widgets, managers and table, then runs one frame with the clock stopped. StartInnings sets the
 * target and resets the game, and Frame lets the player act before the scene moves. The scene's
 * clock scale doubles as the end signal.
 */
#include "app/AutoplayerRig.h"

#include "engine/Scene.h"
#include "engine/Ui.h"
#include "match/GameManager.h"
#include "match/ScoreManager.h"
#include "platform/files/MemoryPrefsStore.h"
#include "playfield/BallRescue.h"
#include "screens/UIManager.h"

namespace fc {

AutoplayerRig::AutoplayerRig(const std::string& dataDir, const std::string& table, std::uint64_t seed)
    : prefs_(std::make_unique<MemoryPrefsStore>()), player_(seed) {
  Services services;
  // The scene is handed a plain pointer, so prefs_ is declared before scene_ and outlives it.
  services.prefs = prefs_.get();
  scene_ = std::make_unique<Scene>(services, seed);
  for (const auto& w : UIManager::WidgetTable()) scene_->ui().Add(w.id, w.kind);
  UIManager& s = scene_->CreateObject("UIManager").Attach<UIManager>();
  s.WireScreens(scene_->ui());  // its inputs are handed out before it starts
  scene_->CreateObject("ScoreManager").Attach<ScoreManager>();
  auto& gm = scene_->CreateObject("GameManager").Attach<GameManager>();
  // The team inputs the match start reads (the menu's, without the menu).
  gm.inputFieldTeam = s.theTeamName;
  gm.inputFieldTeam->text = "Autoplay XI";
  gm.inputEditTeam = s.inputEditTeam;
  gm.inputFieldRevisedTarget = s.revisedTarget;
  for (std::size_t i = 0; i < gm.inputBat.size(); ++i) gm.inputBat[i] = s.inputBat[i];
  ok_ = TableLoader().LoadFile(*scene_, TableLoader::PathFor(dataDir, table), &table_, &error_);
  gm.ballTemplate = table_.ball;
  scene_->clock().scale = 0.0f;  // the menu: nothing moves until an innings starts
  scene_->Frame(1.0f / 60.0f);
}

AutoplayerRig::~AutoplayerRig() = default;

void AutoplayerRig::StartInnings(const std::string& format, int target) {
  MatchState::Of(scene()).targetScore = target;
  if (format == "ODI") {
    GameManager::instance(scene()).ResetODIGame();
  } else {
    GameManager::instance(scene()).ResetT20Game();
  }
  // Set again so the target holds after the reset too, whatever the reset writes.
  MatchState::Of(scene()).targetScore = target;
  started_ = true;
}

void AutoplayerRig::Frame(bool autoplay) {
  if (autoplay) player_.Step(*scene_);
  scene_->Frame(1.0f / 60.0f);
}

// The scale is also 0 before the first innings; started_ tells that wait from an innings that has
// ended.
bool AutoplayerRig::InningsOver() const { return started_ && scene_->clock().scale == 0.0f; }

}  // namespace fc
