#include "assembly/ControlBindings.h"

#include <functional>
#include <string>

#include "engine/Scene.h"
#include "match/GameManager.h"
#include "match/ScoreManager.h"
#include "playfield/CameraSwitch.h"
#include "playfield/GameFormatText.h"
#include "playfield/SixRunScript.h"
#include "assembly/ScreenLayout.h"
#include "screens/DropDownHelp.h"
#include "screens/GameMusic.h"
#include "screens/PauseScript.h"
#include "screens/SettingsMenu.h"
#include "screens/UIManager.h"
#include "teams/DDEditTeamHandler.h"
#include "teams/DropDownTeamEdit.h"
#include "teams/DropDownTeamSelect.h"
#include "engine/Input.h"
#include "playfield/ButtonFlipperBat.h"
#include "assembly/TableLoader.h"

namespace fc {

namespace {

class Binder {
 public:
  explicit Binder(Scene& scene) : scene_(&scene), ui_(&scene.ui()) {}

  /// Binds a button's click to an operation, named for --list-controls.
  void Click(const std::string& id, const std::string& operation, std::function<void()> fn) const {
    Widget& w = ui_->Get(id);
    w.operation = operation;
    w.onClick = std::move(fn);
  }
  void Name(const std::string& id, const std::string& operation) const { ui_->Get(id).operation = operation; }
  void Show(const std::string& id, bool on) const { ui_->Get(id).shown = on; }
  /// Leaves the menu for a screen, or comes back.
  void Open(const std::string& id) const {
    Show(screen::Menu, false);
    Show(id, true);
  }
  void Back(const std::string& id) const {
    Show(id, false);
    Show(screen::Menu, true);
  }
  /// The match screens over and under the table, together.
  void ShowMatch(bool on) const {
    Show(screen::Match, on);
    Show(screen::MatchBottom, on);
  }
  void Resume() const { scene_->clock().scale = 1.0f; }

 private:
  Scene* scene_;
  UiModel* ui_;
};

}  // namespace

void BindControls(Scene& scene, const BoundObjects& objects) {
  // The bindings outlive this call: they hold copies and pointers only.
  const Binder b(scene);
  const BoundObjects o = objects;
  UIManager* ui = o.ui;
  GameManager* gm = o.game;
  Scene* sc = &scene;

  // --- menu: target and match start ---
  b.Name("teamSelectList", "DropDownTeamSelect.DropdownItemSelected");
  b.Name("formatSelectList", "DropDownFormatSelect.DropdownItemSelected");
  b.Click("revisedTargetButton", "GameManager.RevisedTarget", [gm] { gm->RevisedTarget(); });
  b.Click("resetTargetButton", "GameManager.ResetTarget", [gm] { gm->ResetTarget(); });
  Widget* reward = &scene.ui().Get("rewardAdButton");
  auto startMatch = [b, ui, reward](const std::function<void()>& reset) {
    reset();
    reward->interactive = true;  // one reward an innings; the innings end takes it away too
    b.Show(screen::Menu, false);
    b.ShowMatch(true);
    PauseScript::GameisPaused = false;
    ui->ShowPauseButton(true);
    ui->ShowResumeButton(false);
  };
  // The table's 3D label shows the format being played.
  GameFormatText* label = o.formatLabel;
  b.Click("playT20Button", "GameManager.ResetT20Game", [=] {
    startMatch([gm] { gm->ResetT20Game(); });
    if (label) label->SetText("T20");
  });
  b.Click("playODIButton", "GameManager.ResetODIGame", [=] {
    startMatch([gm] { gm->ResetODIGame(); });
    if (label) label->SetText("ODI");
  });

  // --- match ---
  // MatchScreenSync keeps the pause, resume and leave buttons in step.
  b.Click("pauseButton", "PauseScript.Pause", [=] { o.pause->Pause(); });
  b.Click("resumeButton", "PauseScript.Resume", [=] { o.pause->Resume(); });
  b.Click("leaveMatchButton", "GameManager.NewGame", [=] {
    o.pause->Resume();
    gm->NewGame();
    b.ShowMatch(false);
  });
  if (o.camera) b.Click("cameraButton", "CameraSwitch.cameraPositonM", [=] { o.camera->cameraPositonM(); });
  // The rewarded six is bound with the ads (OutreachBuilder).

  // --- game over ---
  b.Click("newGameButton", "GameManager.NewGame", [=] {
    gm->NewGame();
    b.Show(screen::GameOver, false);
    b.ShowMatch(false);
  });
  b.Click("restartButton", "GameManager.RestartScene", [=] {
    gm->RestartScene();
    b.Show(screen::GameOver, false);
    b.ShowMatch(false);
  });
  b.Click("gameOverScorecardButton", "UIManager.ShowSBPanel", [ui] { ui->ShowSBPanel(true); });
  b.Click("scorecardButton", "UIManager.ShowSBPanel", [ui] { ui->ShowSBPanel(true); });
  b.Click("sbCloseButton", "UIManager.ShowSBPanel(false)", [ui] { ui->ShowSBPanel(false); });

  // --- records ---
  b.Click("recordsButton", "open records", [b] { b.Open(screen::Records); });
  b.Click("recordsBackButton", "back to menu", [b] { b.Back(screen::Records); });
  b.Click("resetHighScoreButton", "UIManager.ResetHighScore", [ui] { ui->ResetHighScore(); });
  b.Click("resetHSYesT20", "UIManager.onUserClickYesNo(1)", [ui] { ui->onUserClickYesNo(1); });
  b.Click("resetHSYesODI", "UIManager.onUserClickYesNo(2)", [ui] { ui->onUserClickYesNo(2); });
  b.Click("resetHSNo", "UIManager.onUserClickYesNo(0)", [ui] { ui->onUserClickYesNo(0); });
  b.Click("resetT20HSButton", "UIManager.ResetT20HighScores", [ui] { ui->ResetT20HighScores(); });
  b.Click("resetTablesYesT20", "UIManager.onUserClickYesNoT20HS(1)", [ui] { ui->onUserClickYesNoT20HS(1); });
  b.Click("resetTablesYesODI", "UIManager.onUserClickYesNoT20HS(2)", [ui] { ui->onUserClickYesNoT20HS(2); });
  b.Click("resetTablesNo", "UIManager.onUserClickYesNoT20HS(0)", [ui] { ui->onUserClickYesNoT20HS(0); });

  // --- career ---
  b.Click("careerButton", "UIManager.ShowAchPanel", [=] {
    b.Show(screen::Menu, false);
    ui->ShowAchPanel(true);
  });
  b.Click("careerBackButton", "UIManager.ShowAchPanel(false)", [=] {
    ui->ShowAchPanel(false);
    b.Show(screen::Menu, true);
  });
  b.Click("resetAchButton", "UIManager.ResetAchievements", [ui] { ui->ResetAchievements(); });
  b.Click("resetAchYes", "GameManager.onUserClickYesNoAch(1)", [gm] { gm->onUserClickYesNoAch(1); });
  b.Click("resetAchNo", "GameManager.onUserClickYesNoAch(0)", [gm] { gm->onUserClickYesNoAch(0); });

  // --- teams ---
  b.Click("createTeamButton", "open the team editor", [=] {
    b.Open(screen::Teams);
    if (!o.editors->shownSelf()) {
      // Both editor lists open on the current slot, so their start shows it
      // and keeps the format list's team gate open.
      const std::string& slot = DDEditTeamHandler::teamNo;
      if (slot.size() == 1 && slot[0] >= '1' && slot[0] <= '8') {
        sc->ui().Get("teamSlotList").SetValueWithoutNotify(slot[0] - '0');
        sc->ui().Get("teamEditList").SetValueWithoutNotify(slot[0] - '0');
      }
      o.editors->SetShown(true);  // the lists start with the next frame
    } else {
      o.teamEdit->UpdateTeam();
    }
  });
  // Back on the menu the team list shows the slots as edited.
  b.Click("teamsBackButton", "back to menu", [=] {
    b.Back(screen::Teams);
    o.teamSelect->UpdateTeam();
  });
  b.Name("teamEditList", "DropDownTeamEdit.DropdownItemSelected");
  b.Name("teamSlotList", "DDEditTeamHandler.DropdownItemSelected");
  b.Name("teamPairList", "DropDownHandler.DropdownItemSelected");
  b.Click("saveTeamButton", "GameManager.EditTeam", [gm] { gm->EditTeam(); });
  b.Click("blankTeamButton", "DropDownTeamEdit.ResetTeamSelected", [=] { o.teamEdit->ResetTeamSelected(); });
  b.Click("blankSlotButton", "DDEditTeamHandler.ResetTeamSelected", [=] { o.slotEdit->ResetTeamSelected(); });
  b.Click("presetTeamsButton", "UIManager.PresetAllTeams", [ui] { ui->PresetAllTeams(); });
  b.Click("presetYes", "UIManager.onUserClickYesNoPresetAllTeams(1)", [ui] { ui->onUserClickYesNoPresetAllTeams(1); });
  b.Click("presetDefault", "UIManager.onUserClickYesNoPresetAllTeams(2)", [ui] { ui->onUserClickYesNoPresetAllTeams(2); });
  b.Click("presetNo", "UIManager.onUserClickYesNoPresetAllTeams(0)", [ui] { ui->onUserClickYesNoPresetAllTeams(0); });
  b.Click("resetTeamsButton", "UIManager.ResetTeams", [ui] { ui->ResetTeams(); });
  // Deleting every slot is followed by what a fresh start of the team list
  // does: the slots get their presets again, so the lists are never empty.
  b.Click("resetTeamsYes", "UIManager.DeleteTeamKeys", [=] {
    ui->DeleteTeamKeys();
    b.Show("resetTeamPanel", false);
    b.Resume();
    o.teamSelect->DefaultTeamLoad();
    o.teamSelect->UpdateTeam();
    o.teamEdit->UpdateTeam();
  });
  b.Click("resetTeamsNo", "close the question", [=] {
    b.Show("resetTeamPanel", false);
    b.Resume();
  });

  // --- help, settings, quit ---
  b.Click("helpButton", "open help", [b] { b.Open(screen::Help); });
  b.Click("helpBackButton", "back to menu", [b] { b.Back(screen::Help); });
  b.Name("helpList", "DropDownHelp.DropdownItemSelected");
  b.Click("settingsButton", "open settings", [b] { b.Open(screen::Settings); });
  b.Click("settingsBackButton", "back to menu", [b] { b.Back(screen::Settings); });
  b.Click("musicOnButton", "GameManager.GameMusicOn", [gm] { gm->GameMusicOn(); });
  b.Click("musicOffButton", "GameManager.GameMusicOff", [gm] { gm->GameMusicOff(); });
  b.Click("quitButton", "PauseScript.QuitGame", [=] { o.pause->QuitGame(); });
  b.Click("quitYes", "PauseScript.onUserClickYesNo(1)", [=] { o.pause->onUserClickYesNo(1); });
  b.Click("quitNo", "PauseScript.onUserClickYesNo(0)", [=] { o.pause->onUserClickYesNo(0); });
}

void BindBatButtons(Scene& scene, const LoadedTable& table) {
  struct Side {
    const char* button;
    const char* axis;
    BatMark mark;
  } sides[] = {{"leftBatButton", AxisName::LeftBat, BatMark::Left}, {"rightBatButton", AxisName::RightBat, BatMark::Right}};
  for (const Side& side : sides) {
    Widget& w = scene.ui().Get(side.button);
    ButtonFlipperBat<BatMark::Left>* left = nullptr;
    ButtonFlipperBat<BatMark::Right>* right = nullptr;
    for (SceneObject* obj : table.objects) {
      if (!left) left = obj->Find<LFBatButtonScript>();
      if (!right) right = obj->Find<RFBatButtonScript>();
    }
    if (side.mark == BatMark::Left && left) {
      w.onPress = [left] { left->FlipperBatButtonPressed(); };
      w.onRelease = [left] { left->FlipperBatButtonReleased(); };
      w.operation = "LFBatButtonScript.FlipperBatButtonPressed/Released";
    } else if (side.mark == BatMark::Right && right) {
      w.onPress = [right] { right->FlipperBatButtonPressed(); };
      w.onRelease = [right] { right->FlipperBatButtonReleased(); };
      w.operation = "RFBatButtonScript.FlipperBatButtonPressed/Released";
    } else {
      Input* input = &scene.input();
      std::string axis = side.axis;
      w.onPress = [input, axis] { input->SetAxis(axis, 1.0f); };
      w.onRelease = [input, axis] { input->SetAxis(axis, 0.0f); };
      w.operation = std::string("hold the ") + side.axis + " axis";
    }
  }
}

std::vector<std::pair<std::string, std::string>> ListControls(const UiModel& ui) {
  std::vector<std::pair<std::string, std::string>> out;
  for (auto& w : ui.all())
    if (!w->operation.empty()) out.emplace_back(w->id(), w->operation);
  return out;
}

}  // namespace fc
