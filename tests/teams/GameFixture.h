#pragma once

#include <memory>
#include <string>
#include <vector>

#include "assembly/ControlBindings.h"
#include "engine/SoundSource.h"
#include "engine/SceneObject.h"
#include "match/GameManager.h"
#include "match/ScoreManager.h"
#include "match/TargetBar.h"
#include "support/ScreensFixture.h"
#include "teams/DDEditTeamHandler.h"
#include "teams/DropDownTeamEdit.h"
#include "teams/TeamSelection.h"

namespace fc::test {

/// Every screen widget and a UIManager (ScreensFixture), plus the match
/// objects the team and set-up operations work with: a ScoreManager, a
/// TargetBar on a slider, and a GameManager with its music, a ball template,
/// its inputs wired to the screen widgets and `runups` run-up points.
///
///   GameFixture f;
///   f.prefs.SetInt("HighScoreText", 150);
///   f.game().GameTargetT20();
class GameFixture : public ScreensFixture {
 public:
  explicit GameFixture(int runups = 2, std::uint64_t seed = 1) : ScreensFixture(seed) {
    ui().Add("targetBarSlider", WidgetKind::Slider);
    auto& barObject = scene().CreateObject("TargetBar");
    bar_ = &barObject.Attach<TargetBar>();
    bar_->slider = &W("targetBarSlider");

    score_ = &scene().CreateObject("ScoreManager").Attach<ScoreManager>();
    score_->targetBar = bar_;

    auto& gm = scene().CreateObject("GameManager");
    music_ = &gm.Attach<SoundSource>();
    game_ = &gm.Attach<GameManager>();
    game_->ballTemplate = std::make_shared<ObjectTemplate>(ObjectTemplate{"Ball", "Ball", [](SceneObject&) {}});
    game_->targetBar = bar_;
    game_->inputFieldRevisedTarget = &W("revisedTarget");
    game_->inputFieldTeam = &W("theTeamName");
    game_->inputEditTeam = &W("inputEditTeam");
    for (int n = 1; n <= 11; ++n) game_->inputBat[static_cast<std::size_t>(n - 1)] = &W("inputBat" + std::to_string(n));

    for (int i = 0; i < runups; ++i)
      scene().CreateObject("Runup" + std::to_string(i), "Runup").position = {static_cast<float>(i), 5.0f, 0.0f};
    scene().Settle();
  }

  /// A list behaviour on its own object, its drop-down widget `id` (the
  /// screens' own, or made) wired and bound as the control table binds it;
  /// it starts with the next frame.
  template <class T>
  T& AddList(const std::string& id, WidgetKind kind = WidgetKind::RichDropDown) {
    Widget* screens = ui().Find(id);
    Widget& w = screens ? *screens : ui().Add(id, kind);
    T& list = scene().CreateObject(id).Attach<T>();
    list.list = &w;
    BindControls({ListRow(w, list, "the list's behaviour")});
    scene().Settle();
    return list;
  }

  GameManager& game() { return *game_; }
  MatchState& match() { return MatchState::Of(scene()); }
  ScoreManager& score() { return *score_; }
  TargetBar& bar() { return *bar_; }
  SoundSource& music() { return *music_; }
  /// Objects now carrying a ball tag and not on their way out.
  int BallsOnTable() {
    int count = 0;
    for (const char* tag : {"Ball", "LeftBat", "RightBat"})
      for (SceneObject* o : scene().AllTagged(tag))
        if (!o->removed()) ++count;
    return count;
  }

 private:
  TargetBar* bar_ = nullptr;
  ScoreManager* score_ = nullptr;
  GameManager* game_ = nullptr;
  SoundSource* music_ = nullptr;
};

}  // namespace fc::test
