#include "assembly/ControlBindings.h"

#include <string>

#include "assembly/TableLoader.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "flow/MatchFlow.h"
#include "match/GameManager.h"
#include "match/Records.h"
#include "online/DataLink.h"
#include "online/DataLinkTeamIndex.h"
#include "playfield/ButtonFlipperBat.h"
#include "playfield/CameraSwitch.h"
#include "screens/DropDownHelp.h"
#include "screens/GameMusic.h"
#include "screens/SoundSettings.h"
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
using K = WidgetKind;

// The arguments as written in the row, with the screens' own "s." dropped:
// "Open(s.recordsScreen)" is named "Open(recordsScreen)".
std::string Named(const char* operation, std::string arguments) {
  for (std::size_t at = arguments.find("s."); at != std::string::npos; at = arguments.find("s.", at))
    if (at == 0 || arguments[at - 1] == ' ' || arguments[at - 1] == '(')
      arguments.erase(at, 2);
    else
      at += 2;
  std::string name = operation;
  if (!arguments.empty()) name += "(" + arguments + ")";
  return name;
}

// Each row is made from the call itself: the widget member, the class, the
// operation and the arguments written once give both the name and the
// call, so the name cannot tell of another operation than the one bound.
// The object must be of the named class (a pointer of another class does
// not convert), and the widget of the kind the row binds (a label given to
// a click row does not compile).
template <class T, class Call>
ControlBinding Click(WidgetSlot<K::Button>& control, T* object, const char* operation, const char* arguments,
                     Call call) {
  return {control, Named(operation, arguments), Kind::Click, [object, call] { call(*object); }, {}, {}};
}
template <WidgetKind L>
constexpr bool kIsList = L == K::DropDown || L == K::RichDropDown;
template <WidgetKind L, class T, class Call>
requires kIsList<L> ControlBinding Choose(WidgetSlot<L>& control, T* object, const char* operation, Call call) {
  return {control, operation, Kind::Choose, {}, [object, call](int v) { call(*object, v); }, {}};
}
template <class T, class Call>
ControlBinding Slide(WidgetSlot<K::Slider>& control, T* object, const char* operation, Call call) {
  return {control, operation, Kind::Slide, {}, {}, [object, call](float v) { call(*object, v); }};
}
template <WidgetKind L>
requires kIsList<L> ControlBinding ListRow(WidgetSlot<L>& control, std::string operation) {
  return {control, std::move(operation), Kind::List, {}, {}, {}};
}
ControlBinding InputRow(Widget* control, std::string operation) {
  return {control, std::move(operation), Kind::Input, {}, {}, {}};
}

}  // namespace

#define FC_CLICK(control, object, Class, Operation, ...)                                             \
  Click<Class>(control, object, #Class "." #Operation, #__VA_ARGS__, [screens = &s](Class& target) { \
    [[maybe_unused]] const UIManager& s = *screens;                                                  \
    target.Operation(__VA_ARGS__);                                                                   \
  })
#define FC_CHOOSE(control, object, Class, Operation) \
  Choose(control, object, #Class "." #Operation, [](Class& target, int v) { target.Operation(v); })
#define FC_SLIDE(control, object, Class, Operation) \
  Slide<Class>(control, object, #Class "." #Operation, [](Class& target, float v) { target.Operation(v); })
// The list behaviour binds its own handler; the row checks that it has it.
#define FC_LIST(control, Class, Operation) ((void)&Class::Operation, ListRow(control, #Class "." #Operation))
#define FC_INPUT(control, Class, Operation) \
  ((void)&Class::Operation,                 \
   InputRow(static_cast<WidgetSlot<K::InputField>&>(control), "read by " #Class "." #Operation))

std::vector<ControlBinding> ControlTable(const BoundObjects& o) {
  UIManager& s = *o.ui;
  std::vector<ControlBinding> t = {
      // --- menu: team, format, target and match start ---
      FC_LIST(s.teamSelectList, DropDownTeamSelect, DropdownItemSelected),
      FC_INPUT(s.theTeamName, GameManager, StoreTeam),
      FC_LIST(s.formatSelectList, DropDownFormatSelect, DropdownItemSelected),
      FC_CLICK(s.playT20Button, o.match, MatchFlow, PlayT20),
      FC_CLICK(s.playODIButton, o.match, MatchFlow, PlayODI),
      FC_INPUT(s.revisedTarget, GameManager, RevisedTarget),
      FC_CLICK(s.revisedTargetButton, o.game, GameManager, RevisedTarget),
      FC_CLICK(s.resetTargetButton, o.game, GameManager, ResetTarget),
      FC_CLICK(s.createTeamButton, o.teamEditor, TeamEditorScreen, Open),
      FC_CLICK(s.recordsButton, o.screens, MenuScreens, Open, s.recordsScreen),
      FC_CLICK(s.careerButton, o.screens, MenuScreens, Open, s.achPanel),
      FC_CLICK(s.scorecardButton, o.ui, UIManager, ShowSBPanel, true),
      FC_CLICK(s.teamIndexButton, o.screens, MenuScreens, Open, s.teamIndexScreen),
      FC_CLICK(s.helpButton, o.screens, MenuScreens, Open, s.helpScreen),
      FC_CLICK(s.settingsButton, o.screens, MenuScreens, Open, s.settingsScreen),
      FC_CLICK(s.quitButton, o.pause, PauseScript, QuitGame),

      // --- match ---
      FC_CLICK(s.pauseButton, o.pause, PauseScript, Pause),
      FC_CLICK(s.resumeButton, o.pause, PauseScript, Resume),
      FC_CLICK(s.leaveMatchButton, o.match, MatchFlow, AskLeave),
      FC_CLICK(s.leaveYes, o.match, MatchFlow, onUserClickYesNoLeave, 1),
      FC_CLICK(s.leaveNo, o.match, MatchFlow, onUserClickYesNoLeave, 0),

      // --- game over and the scorecard ---
      FC_CLICK(s.playAgainButton, o.match, MatchFlow, PlayAgain),
      FC_CLICK(s.newGameButton, o.match, MatchFlow, NewGame),
      FC_CLICK(s.restartButton, o.match, MatchFlow, RestartScene),
      FC_CLICK(s.gameOverScorecardButton, o.ui, UIManager, ShowSBPanel, true),
      FC_CLICK(s.sbCloseButton, o.ui, UIManager, ShowSBPanel, false),

      // --- records ---
      FC_CLICK(s.resetHighScoreButton, o.ui, UIManager, ResetHighScore),
      FC_CLICK(s.resetT20HSButton, o.ui, UIManager, ResetT20HighScores),
      FC_CLICK(s.recordsBackButton, o.screens, MenuScreens, Back, s.recordsScreen),
      FC_CLICK(s.resetHSYesT20, o.records, Records, onUserClickYesNo, 1),
      FC_CLICK(s.resetHSYesODI, o.records, Records, onUserClickYesNo, 2),
      FC_CLICK(s.resetHSNo, o.records, Records, onUserClickYesNo, 0),
      FC_CLICK(s.resetTablesYesT20, o.records, Records, onUserClickYesNoT20HS, 1),
      FC_CLICK(s.resetTablesYesODI, o.records, Records, onUserClickYesNoT20HS, 2),
      FC_CLICK(s.resetTablesNo, o.records, Records, onUserClickYesNoT20HS, 0),

      // --- career ---
      FC_CLICK(s.resetAchButton, o.ui, UIManager, ResetAchievements),
      FC_CLICK(s.careerBackButton, o.screens, MenuScreens, Back, s.achPanel),
      FC_CLICK(s.resetAchYes, o.game, GameManager, onUserClickYesNoAch, 1),
      FC_CLICK(s.resetAchNo, o.game, GameManager, onUserClickYesNoAch, 0),

      // --- teams ---
      FC_LIST(s.teamEditList, DropDownTeamEdit, DropdownItemSelected),
      FC_LIST(s.teamSlotList, DDEditTeamHandler, DropdownItemSelected),
      FC_LIST(s.teamPairList, DropDownHandler, DropdownItemSelected),
      FC_INPUT(s.inputEditTeam, GameManager, EditTeam),
      FC_CLICK(s.saveTeamButton, o.game, GameManager, EditTeam),
      FC_CLICK(s.blankTeamButton, o.teamEdit, DropDownTeamEdit, ResetTeamSelected),
      FC_CLICK(s.blankSlotButton, o.slotEdit, DDEditTeamHandler, ResetTeamSelected),
      FC_CLICK(s.presetTeamsButton, o.ui, UIManager, PresetAllTeams),
      FC_CLICK(s.resetTeamsButton, o.ui, UIManager, ResetTeams),
      FC_CLICK(s.teamsBackButton, o.teamEditor, TeamEditorScreen, Back),
      FC_CLICK(s.presetYes, o.teamEditor, TeamEditorScreen, onUserClickYesNoPresetAllTeams, 1),
      FC_CLICK(s.presetDefault, o.teamEditor, TeamEditorScreen, onUserClickYesNoPresetAllTeams, 2),
      FC_CLICK(s.presetNo, o.teamEditor, TeamEditorScreen, onUserClickYesNoPresetAllTeams, 0),
      FC_CLICK(s.resetTeamsYes, o.teamEditor, TeamEditorScreen, onUserClickYesNoResetTeams, 1),
      FC_CLICK(s.resetTeamsNo, o.teamEditor, TeamEditorScreen, onUserClickYesNoResetTeams, 0),

      // --- downloaded teams: a chosen one only fills the fields; these two act on the slot ---
      FC_LIST(s.worldTeamList, DataLink, DropdownItemSelected),
      FC_CLICK(s.loadTeamButton, o.teamEdit, DropDownTeamEdit, UpdateTeam),
      FC_CLICK(s.resetTeamButton, o.slotEdit, DDEditTeamHandler, ResetTeamSelected),

      // --- team index ---
      FC_LIST(s.teamIndexList, DataLinkTeamIndex, DropdownItemSelected),
      FC_CLICK(s.teamIndexBackButton, o.screens, MenuScreens, Back, s.teamIndexScreen),

      // --- help, settings, quit ---
      FC_LIST(s.helpList, DropDownHelp, DropdownItemSelected),
      FC_CLICK(s.helpBackButton, o.screens, MenuScreens, Back, s.helpScreen),
      FC_CHOOSE(s.qualityList, o.settings, SettingsMenu, SetQuality),
      FC_SLIDE(s.musicSlider, o.music, GameMusic, SetLevel),
      FC_SLIDE(s.effectsSlider, o.sound, SoundSettings, SetEffectsLevel),
      FC_CLICK(s.musicOnButton, o.match, MatchFlow, MusicOn),
      FC_CLICK(s.musicOffButton, o.match, MatchFlow, MusicOff),
      FC_CLICK(s.settingsBackButton, o.screens, MenuScreens, Back, s.settingsScreen),
      FC_CLICK(s.quitYes, o.pause, PauseScript, onUserClickYesNo, 1),
      FC_CLICK(s.quitNo, o.pause, PauseScript, onUserClickYesNo, 0),
      FC_CLICK(s.resumeYes, o.match, MatchFlow, onUserClickYesNoResume, 1),
      FC_CLICK(s.resumeNo, o.match, MatchFlow, onUserClickYesNoResume, 0),
  };
  for (Widget* bat : s.inputBat) t.push_back(InputRow(bat, "read by GameManager.EditTeam"));
  if (o.camera) t.push_back(FC_CLICK(s.cameraButton, o.camera, CameraSwitch, cameraPositonM));
  return t;
}

#undef FC_CLICK
#undef FC_CHOOSE
#undef FC_SLIDE
#undef FC_LIST
#undef FC_INPUT

void BindControls(const std::vector<ControlBinding>& table) {
  for (const ControlBinding& row : table) {
    Widget& w = *row.control;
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

void BindBatButtons(Scene& scene, const LoadedTable& table, UIManager& s) {
  struct Side {
    Widget* button;
    const char* axis;
    BatMark mark;
  } sides[] = {{s.leftBatButton, AxisName::LeftBat, BatMark::Left},
               {s.rightBatButton, AxisName::RightBat, BatMark::Right}};
  for (const Side& side : sides) {
    Widget& w = *side.button;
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
