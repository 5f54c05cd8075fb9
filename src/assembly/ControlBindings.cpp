#include "assembly/ControlBindings.h"

#include <string>

#include "assembly/ScreenLayout.h"
#include "assembly/TableLoader.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "flow/MatchFlow.h"
#include "match/GameManager.h"
#include "online/DataLink.h"
#include "online/DataLinkTeamIndex.h"
#include "playfield/ButtonFlipperBat.h"
#include "playfield/CameraSwitch.h"
#include "screens/DropDownHelp.h"
#include "screens/GameMusic.h"
#include "screens/MenuScreens.h"
#include "screens/PauseScript.h"
#include "screens/SettingsMenu.h"
#include "screens/UIManager.h"
#include "teams/DDEditTeamHandler.h"
#include "teams/DropDownFormatSelect.h"
#include "teams/DropDownHandler.h"
#include "teams/DropDownTeamEdit.h"
#include "teams/DropDownTeamSelect.h"
#include "teams/TeamEditorScreen.h"

namespace fc {

namespace {

using Kind = ControlBinding::Kind;

std::string Named(const char* operation, const char* arguments) {
  std::string name = operation;
  if (*arguments) name += std::string("(") + arguments + ")";
  return name;
}

// Each row is made from the call itself: the class, the operation and the
// arguments written once give both the name and the call, so the name
// cannot tell of another operation than the one bound. The object must be
// of the named class (a pointer of another class does not convert).
template <class T, class Call>
ControlBinding Click(const char* control, T* object, const char* operation, const char* arguments, Call call) {
  return {control, Named(operation, arguments), Kind::Click, [object, call] { call(*object); }, {}, {}};
}
template <class T, class Call>
ControlBinding Choose(const char* control, T* object, const char* operation, Call call) {
  return {control, operation, Kind::Choose, {}, [object, call](int v) { call(*object, v); }, {}};
}
template <class T, class Call>
ControlBinding Slide(const char* control, T* object, const char* operation, Call call) {
  return {control, operation, Kind::Slide, {}, {}, [object, call](float v) { call(*object, v); }};
}
ControlBinding Named(const std::string& control, Kind kind, std::string operation) {
  return {control, std::move(operation), kind, {}, {}, {}};
}

}  // namespace

#define FC_CLICK(control, object, Class, Operation, ...)                              \
  Click<Class>(control, object, #Class "." #Operation, #__VA_ARGS__, [](Class& target) { \
    target.Operation(__VA_ARGS__);                                                   \
  })
#define FC_CHOOSE(control, object, Class, Operation) \
  Choose<Class>(control, object, #Class "." #Operation, [](Class& target, int v) { target.Operation(v); })
#define FC_SLIDE(control, object, Class, Operation) \
  Slide<Class>(control, object, #Class "." #Operation, [](Class& target, float v) { target.Operation(v); })
// The list behaviour binds its own handler; the row checks that it has it.
#define FC_LIST(control, Class, Operation) \
  ((void)&Class::Operation, Named(control, Kind::List, #Class "." #Operation))
#define FC_INPUT(control, Class, Operation) \
  ((void)&Class::Operation, Named(control, Kind::Input, "read by " #Class "." #Operation))

std::vector<ControlBinding> ControlTable(const BoundObjects& o) {
  std::vector<ControlBinding> t = {
      // --- menu: team, format, target and match start ---
      FC_LIST("teamSelectList", DropDownTeamSelect, DropdownItemSelected),
      FC_INPUT("theTeamName", GameManager, StoreTeam),
      FC_LIST("formatSelectList", DropDownFormatSelect, DropdownItemSelected),
      FC_CLICK("playT20Button", o.match, MatchFlow, PlayT20),
      FC_CLICK("playODIButton", o.match, MatchFlow, PlayODI),
      FC_INPUT("revisedTarget", GameManager, RevisedTarget),
      FC_CLICK("revisedTargetButton", o.game, GameManager, RevisedTarget),
      FC_CLICK("resetTargetButton", o.game, GameManager, ResetTarget),
      FC_CLICK("createTeamButton", o.teamEditor, TeamEditorScreen, Open),
      FC_CLICK("recordsButton", o.screens, MenuScreens, Open, screen::Records),
      FC_CLICK("careerButton", o.screens, MenuScreens, Open, screen::Career),
      FC_CLICK("scorecardButton", o.ui, UIManager, ShowSBPanel, true),
      FC_CLICK("teamIndexButton", o.screens, MenuScreens, Open, screen::TeamIndex),
      FC_CLICK("helpButton", o.screens, MenuScreens, Open, screen::Help),
      FC_CLICK("settingsButton", o.screens, MenuScreens, Open, screen::Settings),
      FC_CLICK("quitButton", o.pause, PauseScript, QuitGame),

      // --- match ---
      FC_CLICK("pauseButton", o.pause, PauseScript, Pause),
      FC_CLICK("resumeButton", o.pause, PauseScript, Resume),
      FC_CLICK("leaveMatchButton", o.match, MatchFlow, LeaveMatch),

      // --- game over and the scorecard ---
      FC_CLICK("newGameButton", o.match, MatchFlow, NewGame),
      FC_CLICK("restartButton", o.match, MatchFlow, RestartScene),
      FC_CLICK("gameOverScorecardButton", o.ui, UIManager, ShowSBPanel, true),
      FC_CLICK("sbCloseButton", o.ui, UIManager, ShowSBPanel, false),

      // --- records ---
      FC_CLICK("resetHighScoreButton", o.ui, UIManager, ResetHighScore),
      FC_CLICK("resetT20HSButton", o.ui, UIManager, ResetT20HighScores),
      FC_CLICK("recordsBackButton", o.screens, MenuScreens, Back, screen::Records),
      FC_CLICK("resetHSYesT20", o.ui, UIManager, onUserClickYesNo, 1),
      FC_CLICK("resetHSYesODI", o.ui, UIManager, onUserClickYesNo, 2),
      FC_CLICK("resetHSNo", o.ui, UIManager, onUserClickYesNo, 0),
      FC_CLICK("resetTablesYesT20", o.ui, UIManager, onUserClickYesNoT20HS, 1),
      FC_CLICK("resetTablesYesODI", o.ui, UIManager, onUserClickYesNoT20HS, 2),
      FC_CLICK("resetTablesNo", o.ui, UIManager, onUserClickYesNoT20HS, 0),

      // --- career ---
      FC_CLICK("resetAchButton", o.ui, UIManager, ResetAchievements),
      FC_CLICK("careerBackButton", o.screens, MenuScreens, Back, screen::Career),
      FC_CLICK("resetAchYes", o.game, GameManager, onUserClickYesNoAch, 1),
      FC_CLICK("resetAchNo", o.game, GameManager, onUserClickYesNoAch, 0),

      // --- teams ---
      FC_LIST("teamEditList", DropDownTeamEdit, DropdownItemSelected),
      FC_LIST("teamSlotList", DDEditTeamHandler, DropdownItemSelected),
      FC_LIST("teamPairList", DropDownHandler, DropdownItemSelected),
      FC_INPUT("inputEditTeam", GameManager, EditTeam),
      FC_CLICK("saveTeamButton", o.game, GameManager, EditTeam),
      FC_CLICK("blankTeamButton", o.teamEdit, DropDownTeamEdit, ResetTeamSelected),
      FC_CLICK("blankSlotButton", o.slotEdit, DDEditTeamHandler, ResetTeamSelected),
      FC_CLICK("presetTeamsButton", o.ui, UIManager, PresetAllTeams),
      FC_CLICK("resetTeamsButton", o.ui, UIManager, ResetTeams),
      FC_CLICK("teamsBackButton", o.teamEditor, TeamEditorScreen, Back),
      FC_CLICK("presetYes", o.ui, UIManager, onUserClickYesNoPresetAllTeams, 1),
      FC_CLICK("presetDefault", o.ui, UIManager, onUserClickYesNoPresetAllTeams, 2),
      FC_CLICK("presetNo", o.ui, UIManager, onUserClickYesNoPresetAllTeams, 0),
      FC_CLICK("resetTeamsYes", o.teamEditor, TeamEditorScreen, onUserClickYesNoResetTeams, 1),
      FC_CLICK("resetTeamsNo", o.teamEditor, TeamEditorScreen, onUserClickYesNoResetTeams, 0),

      // --- downloaded teams: a chosen one only fills the fields; these two act on the slot ---
      FC_LIST("worldTeamList", DataLink, DropdownItemSelected),
      FC_CLICK("loadTeamButton", o.teamEdit, DropDownTeamEdit, UpdateTeam),
      FC_CLICK("resetTeamButton", o.slotEdit, DDEditTeamHandler, ResetTeamSelected),

      // --- team index ---
      FC_LIST("teamIndexList", DataLinkTeamIndex, DropdownItemSelected),
      FC_CLICK("teamIndexBackButton", o.screens, MenuScreens, Back, screen::TeamIndex),

      // --- help, settings, quit ---
      FC_LIST("helpList", DropDownHelp, DropdownItemSelected),
      FC_CLICK("helpBackButton", o.screens, MenuScreens, Back, screen::Help),
      FC_CHOOSE("qualityList", o.settings, SettingsMenu, SetQuality),
      FC_SLIDE("musicSlider", o.music, GameMusic, SetLevel),
      FC_CLICK("musicOnButton", o.match, MatchFlow, MusicOn),
      FC_CLICK("musicOffButton", o.match, MatchFlow, MusicOff),
      FC_CLICK("settingsBackButton", o.screens, MenuScreens, Back, screen::Settings),
      FC_CLICK("quitYes", o.pause, PauseScript, onUserClickYesNo, 1),
      FC_CLICK("quitNo", o.pause, PauseScript, onUserClickYesNo, 0),
      FC_CLICK("resumeYes", o.match, MatchFlow, onUserClickYesNoResume, 1),
      FC_CLICK("resumeNo", o.match, MatchFlow, onUserClickYesNoResume, 0),
  };
  for (int n = 1; n <= 11; ++n)
    t.push_back(Named("inputBat" + std::to_string(n), Kind::Input, "read by GameManager.EditTeam"));
  if (o.camera) t.push_back(FC_CLICK("cameraButton", o.camera, CameraSwitch, cameraPositonM));
  return t;
}

#undef FC_CLICK
#undef FC_CHOOSE
#undef FC_SLIDE
#undef FC_LIST
#undef FC_INPUT

void BindControls(UiModel& ui, const std::vector<ControlBinding>& table) {
  for (const ControlBinding& row : table) {
    Widget& w = ui.Get(row.control);
    w.operation = row.operation;
    switch (row.kind) {
      case Kind::Click: w.onClick = row.click; break;
      case Kind::Choose: w.AddChangeHandler(row.choose); break;
      case Kind::Slide: w.onSliderChanged = row.slide; break;
      case Kind::List:
      case Kind::Input: break;
    }
  }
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
