/*
 * Turns the screens' widgets and the behaviours in BoundObjects into rows that pair a widget with
 * a printable name and a callback. ControlTable builds the rows, taking the two bat rows from
 * BatButtonRows; BindControls then copies names and callbacks into the widgets, and ListControls
 * reads the names back from there, so it has to run after the binding. The helpers and macros
 * build name and call from one piece of source text. The callbacks hold plain pointers to the
 * behaviours and to the UIManager, which must therefore outlive the widgets' use of them.
 */
#include "assembly/ControlBindings.h"

#include <string>

#include "ads/RateMore.h"
#include "ads/ShareOnSocialMedia.h"
#include "engine/Input.h"
#include "engine/RewardedAdButton.h"
#include "engine/Ui.h"
#include "flow/MatchFlow.h"
#include "match/GameManager.h"
#include "match/Records.h"
#include "online/DataLink.h"
#include "online/DataLinkTeamIndex.h"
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
  // The test on the character before the match keeps an "s." that ends a longer word.
  // "s.recordsScreen" matches at 0 and becomes "recordsScreen"; in "screens.menu" the match at 6
  // follows an 'n', so the search moves on past it. After an erase the search resumes at the same
  // place, as the text has moved up by two.
  for (std::size_t at = arguments.find("s."); at != std::string::npos; at = arguments.find("s.", at))
    if (at == 0 || arguments[at - 1] == ' ' || arguments[at - 1] == '(')
      arguments.erase(at, 2);
    else
      at += 2;
  // An operation without arguments gets no brackets: "PauseScript.Pause", but
  // "MenuScreens.Open(recordsScreen)".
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
  // The values follow the field order of ControlBinding: control, operation, kind, click, choose,
  // slide, press, release. A field moved in the struct must be moved here and in the other row
  // makers too. The object is dereferenced when the click comes, not when the row is made, so a
  // null pointer would pass unnoticed until then.
  return {control, Named(operation, arguments), Kind::Click, [object, call] { call(*object); }, {}, {}, {}, {}};
}
template <class T, class Press, class Release>
ControlBinding Hold(WidgetSlot<K::Button>& control, T* object, std::string operation, Press press, Release release) {
  // The three empty fields are click, choose and slide; press and release are the last two of the
  // struct. Both callbacks have the same type, so swapping them would still compile.
  return {control,
          std::move(operation),
          Kind::Hold,
          {},
          {},
          {},
          [object, press] { press(*object); },
          [object, release] { release(*object); }};
}
/// A bat button with no button bat of the table holds the bat's input
/// axis, as the keyboard and touch do.
ControlBinding AxisHold(WidgetSlot<K::Button>& control, Input* input, const char* axis) {
  // A press sets the axis to 1 and the release sets it back to 0, so a press whose release never
  // arrives leaves the axis at 1. The callbacks keep the pointer to the axis name, not a copy of
  // its text, so the name must live as long as they do.
  return Hold(
      control, input, std::string("hold the ") + axis + " axis", [axis](Input& in) { in.SetAxis(axis, 1.0f); },
      [axis](Input& in) { in.SetAxis(axis, 0.0f); });
}
/// The same row with a note after its name.
ControlBinding Noted(ControlBinding row, const char* note) {
  // The row came in by value, so the note goes on this copy, which is then returned; its callbacks
  // stay as they were.
  row.operation += note;
  return row;
}
// The two widget kinds that count as lists. Choose and ListOf are constrained by it, so a new kind
// of list has to be added here before it can be bound.
template <WidgetKind L>
constexpr bool kIsList = L == K::DropDown || L == K::RichDropDown;
template <WidgetKind L, class T, class Call>
requires kIsList<L> ControlBinding Choose(WidgetSlot<L>& control, T* object, const char* operation, Call call) {
  // The index goes straight to the operation, with no check that the object is listening; a list
  // that its behaviour fills goes through ListRow instead.
  return {control, operation, Kind::Choose, {}, [object, call](int v) { call(*object, v); }, {}, {}, {}};
}
template <class T, class Call>
ControlBinding Slide(WidgetSlot<K::Slider>& control, T* object, const char* operation, Call call) {
  // The slider's value is passed on unscaled, so its range is a matter between the widget and the
  // bound operation.
  return {control, operation, Kind::Slide, {}, {}, [object, call](float v) { call(*object, v); }, {}, {}};
}
/// The widget of a list member (a member of another kind does not compile).
template <WidgetKind L>
requires kIsList<L> Widget& ListOf(WidgetSlot<L>& control) { return *control; }
// All five callbacks stay empty: the row gives the field a name to be listed under, and the named
// operation fetches the text by itself.
ControlBinding InputRow(Widget* control, std::string operation) {
  return {control, std::move(operation), Kind::Input, {}, {}, {}, {}, {}};
}

}  // namespace

// Needs a local UIManager named `s` where it is used. The callback keeps its address and declares
// its own `s`, so that an argument such as s.recordsScreen compiles inside it and is evaluated at
// the click, not when the table is built. The same arguments turned into text give the name; with
// none, that text is empty and Named leaves the brackets out. `s` is marked maybe_unused because
// rows like Open or Pause never mention it.
#define FC_CLICK(control, object, Class, Operation, ...)                                             \
  Click<Class>(control, object, #Class "." #Operation, #__VA_ARGS__, [screens = &s](Class& target) { \
    [[maybe_unused]] const UIManager& s = *screens;                                                  \
    target.Operation(__VA_ARGS__);                                                                   \
  })
// Class is not given to Choose as a template argument, since the widget kind comes first there and
// is deduced. The callback still takes a Class&, so an object of an unrelated class does not
// compile.
#define FC_CHOOSE(control, object, Class, Operation) \
  Choose(control, object, #Class "." #Operation, [](Class& target, int v) { target.Operation(v); })
#define FC_SLIDE(control, object, Class, Operation) \
  Slide<Class>(control, object, #Class "." #Operation, [](Class& target, float v) { target.Operation(v); })
// A list its behaviour fills: the choice reaches it once it listens (see ListRow).
#define FC_LIST(control, object, Class) ListRow<Class>(ListOf(control), *object, #Class ".DropdownItemSelected")
// Both operations go into the name, as in
// "LFBatButtonScript.FlipperBatButtonPressed/FlipperBatButtonReleased".
#define FC_HOLD(control, object, Class, Press, Release)                                       \
  Hold<Class>(                                                                                \
      control, object, #Class "." #Press "/" #Release, [](Class& target) { target.Press(); }, \
      [](Class& target) { target.Release(); })
// Taking the member's address calls nothing; it makes the compiler check that the named operation
// exists, which the text alone could not. The cast does the same for the widget, which must be an
// input field. An overloaded operation would not compile here, as its address would be ambiguous.
#define FC_INPUT(control, Class, Operation) \
  ((void)&Class::Operation,                 \
   InputRow(static_cast<WidgetSlot<K::InputField>&>(control), "read by " #Class "." #Operation))

// Makes the rows without touching the widgets' callbacks. `o.ui` and the behaviours of the FC_LIST
// rows are dereferenced while the table is built, so they must be set by then; the other objects
// are stored as pointers. Answer buttons pass a number to a shared handler: the reset of the high
// scores sends 1 from its T20 button, 2 from its ODI button and 0 from No.
std::vector<ControlBinding> ControlTable(const BoundObjects& o) {
  UIManager& s = *o.ui;
  std::vector<ControlBinding> t = {
      // --- menu: team, format, target and match start ---
      FC_LIST(s.teamSelectList, o.teamSelect, DropDownTeamSelect),
      FC_INPUT(s.theTeamName, GameManager, StoreTeam),
      FC_LIST(s.formatSelectList, o.formatSelect, DropDownFormatSelect),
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
      FC_CLICK(s.rateButton, o.rate, RateMore, Rate),
      FC_CLICK(s.otherGameButton, o.rate, RateMore, OpenQuorbit),
      FC_CLICK(s.websiteButton, o.rate, RateMore, TandrelWebsite),

      // --- match ---
      FC_CLICK(s.pauseButton, o.pause, PauseScript, Pause),
      FC_CLICK(s.resumeButton, o.pause, PauseScript, Resume),
      FC_CLICK(s.leaveMatchButton, o.match, MatchFlow, AskLeave),
      FC_CLICK(s.leaveYes, o.match, MatchFlow, onUserClickYesNoLeave, 1),
      FC_CLICK(s.leaveNo, o.match, MatchFlow, onUserClickYesNoLeave, 0),
      Noted(FC_CLICK(s.rewardAdButton, o.reward, RewardedAdButton, ShowAd), " (reward: SixRunScript.SixRunReward)"),

      // --- game over and the scorecard ---
      FC_CLICK(s.playAgainButton, o.match, MatchFlow, PlayAgain),
      FC_CLICK(s.newGameButton, o.match, MatchFlow, NewGame),
      FC_CLICK(s.restartButton, o.match, MatchFlow, RestartScene),
      FC_CLICK(s.gameOverScorecardButton, o.ui, UIManager, ShowSBPanel, true),
      FC_CLICK(s.sbCloseButton, o.ui, UIManager, ShowSBPanel, false),
      FC_CLICK(s.feedbackButton, o.rate, RateMore, Feedback),
      FC_CLICK(s.shareButton, o.share, ShareOnSocialMedia, ShareScore),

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
      FC_LIST(s.teamEditList, o.teamEdit, DropDownTeamEdit),
      FC_LIST(s.teamSlotList, o.slotEdit, DDEditTeamHandler),
      FC_LIST(s.teamPairList, o.pairList, DropDownHandler),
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
      FC_LIST(s.worldTeamList, o.worldTeams, DataLink),
      FC_CLICK(s.loadTeamButton, o.teamEdit, DropDownTeamEdit, UpdateTeam),
      FC_CLICK(s.resetTeamButton, o.slotEdit, DDEditTeamHandler, ResetTeamSelected),

      // --- team index ---
      FC_LIST(s.teamIndexList, o.teamIndex, DataLinkTeamIndex),
      FC_CLICK(s.teamIndexBackButton, o.screens, MenuScreens, Back, s.teamIndexScreen),

      // --- help, settings, quit ---
      FC_LIST(s.helpList, o.help, DropDownHelp),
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
  // These fields sit in a collection, not in members of their own, so the rows are made directly.
  // FC_INPUT's check is absent here: if GameManager::EditTeam is renamed, this text has to be
  // changed by hand.
  for (Widget* bat : s.inputBat) t.push_back(InputRow(bat, "read by GameManager.EditTeam"));
  // A table without a CameraSwitch gets no row for the camera button, so no callback with a null
  // object is bound.
  if (o.camera) t.push_back(FC_CLICK(s.cameraButton, o.camera, CameraSwitch, cameraPositonM));
  // Appended last, which keeps the order the header promises. The rows are moved because the
  // returned vector is a temporary that lives until the loop ends.
  for (ControlBinding& row : BatButtonRows(o)) t.push_back(std::move(row));
  return t;
}

// Each side is decided on its own: with leftBat set and rightBat null, the left button calls its
// script while the right one drives the RightBat axis. In the axis case `input` must be set.
std::vector<ControlBinding> BatButtonRows(const BoundObjects& o) {
  UIManager& s = *o.ui;
  return {
      o.leftBat
          ? FC_HOLD(s.leftBatButton, o.leftBat, LFBatButtonScript, FlipperBatButtonPressed, FlipperBatButtonReleased)
          : AxisHold(s.leftBatButton, o.input, AxisName::LeftBat),
      o.rightBat
          ? FC_HOLD(s.rightBatButton, o.rightBat, RFBatButtonScript, FlipperBatButtonPressed, FlipperBatButtonReleased)
          : AxisHold(s.rightBatButton, o.input, AxisName::RightBat),
  };
}

#undef FC_CLICK
#undef FC_CHOOSE
#undef FC_SLIDE
#undef FC_LIST
#undef FC_INPUT
#undef FC_HOLD

// Copies name and callbacks into the widgets, so the table may be a temporary that is gone after
// the call. Each row's control must point to an existing widget; there is no null check.
void BindControls(const std::vector<ControlBinding>& table) {
  for (const ControlBinding& row : table) {
    Widget& w = *row.control;
    w.operation = row.operation;
    switch (row.kind) {
      // Assignment replaces whatever callback the button had, so if a table has two click rows for
      // one button, the later one wins.
      case Kind::Click: w.onClick = row.click; break;
      case Kind::Hold:
        w.onPress = row.press;
        w.onRelease = row.release;
        break;
      // Lists are the exception: the handler is added through AddChangeHandler and not assigned,
      // so binding a table a second time hands the list a second handler.
      case Kind::Choose: w.AddChangeHandler(row.choose); break;
      case Kind::Slide: w.onSliderChanged = row.slide; break;
      // Nothing to attach; the name set above is all that an input row brings.
      case Kind::Input: break;
    }
  }
}

// Gives pairs of widget id and operation in the order of the UI model, which need not be the order
// of the table. Widgets with an empty operation are left out, so before BindControls has named
// them the bound controls do not show up.
std::vector<std::pair<std::string, std::string>> ListControls(const UiModel& ui) {
  std::vector<std::pair<std::string, std::string>> out;
  for (auto& w : ui.all())
    if (!w->operation.empty()) out.emplace_back(w->id(), w->operation);
  return out;
}

}  // namespace fc
