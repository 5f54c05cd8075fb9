/*
 * Assembles a whole scene: screens first, then the UIManager facade, the table, the match and menu
 * behaviours, the outreach objects, and at the end the bindings of the controls. Objects are
 * joined by plain pointers assigned member by member, so each one is created before the first line
 * that hands it on. The facade is the source of nearly every widget pointer, and the loaded table
 * supplies the ball, the bats and the optional parts. A failure in the screens, the table name or
 * the table file stops the build early with a message.
 */
#include "assembly/SceneBuilder.h"

#include <filesystem>

#include "engine/SoundSource.h"
#include "engine/Scene.h"
#include "flow/MatchFlow.h"
#include "match/GameManager.h"
#include "match/Records.h"
#include "match/ScoreManager.h"
#include "match/TargetBar.h"
#include "online/DataLink.h"
#include "online/DataLinkTeamIndex.h"
#include "playfield/CameraSwitch.h"
#include "playfield/GameFormatText.h"
#include "playfield/SixRunScript.h"
#include "assembly/ControlBindings.h"
#include "assembly/ScreenStatus.h"
#include "assembly/OutreachBuilder.h"
#include "assembly/ScreenLayout.h"
#include "assembly/TableLoader.h"
#include "screens/DropDownHelp.h"
#include "screens/GameMusic.h"
#include "screens/SoundSettings.h"
#include "screens/HelpPages.h"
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

// Returns the first match in the order of the scene's objects, or null when no object has the
// behaviour. It sees what exists at the time of the call, so it is of use for table parts only
// after the table is loaded.
template <class T>
T* FindBehaviour(Scene& scene) {
  for (auto& o : scene.objects())
    if (T* b = o->Find<T>()) return b;
  return nullptr;
}

// The same search limited to the given objects; used with the loaded table's own list, it cannot
// pick up a behaviour from elsewhere in the scene.
template <class T>
T* FindIn(const std::vector<SceneObject*>& objects) {
  for (SceneObject* o : objects)
    if (T* b = o->Find<T>()) return b;
  return nullptr;
}

/// Every widget the screens declare must exist; the layout creates them
/// where they belong. One it forgot is a fault here.
bool CheckFacadeWidgets(const UiModel& ui, std::string* error) {
  // Stops at the first missing id, so a layout that lacks several widgets reports them one at a
  // time.
  for (const auto& desc : UIManager::WidgetTable())
    if (!ui.Has(desc.id)) {
      *error = "the screens lack the widget '" + desc.id + "'";
      return false;
    }
  return true;
}

}  // namespace

// Returns false with the reason in `error`, which must not be null since it is written without a
// check. Nothing is rolled back on failure: after a bad table file the screens and the facade are
// already in the scene, so the caller should not go on to use it.
bool BuildScene(Scene& scene, const SceneConfig& config, std::string* error) {
  namespace fs = std::filesystem;
  const fs::path data(config.dataDir);
  // Loaded ahead of the screens because the layout takes the pages' texts as its input.
  auto pages = HelpPages::Load(data / "help");
  BuildScreens(scene.ui(), std::vector<std::string>(pages.begin(), pages.end()));
  if (!CheckFacadeWidgets(scene.ui(), error)) return false;

  // The facade first: every other behaviour reaches it from its own start.
  auto& uiManager = scene.CreateObject("UIManager").Attach<UIManager>();
  // The assignments below copy widget pointers out of the facade, so this has to come before the
  // first of them.
  uiManager.WireScreens(scene.ui());  // the builder hands its widgets out before the facade starts

  LoadedTable table;
  // A table file given outright wins over the table name, and the name is then not checked at all.
  // Without a file the name becomes part of a path, which is why its characters are restricted
  // before PathFor sees it.
  if (config.tableFile.empty() && !TableLoader::IsTableName(config.table)) {
    *error = "'" + config.table + "' is not a table name (letters, digits, - and _; --table-file loads a file)";
    return false;
  }
  const std::string tablePath = config.tableFile.empty() ? TableLoader::PathFor(config.dataDir, config.table)
                                                         : config.tableFile;
  // Must precede the lines that read table.ball and table.objects, and the searches for the six,
  // the format label and the camera, which look through the objects the loader adds.
  if (!TableLoader().RequirePlayable().LoadFile(scene, tablePath, &table, error)) return false;

  // One bar shared by ScoreManager and GameManager, so it is made before both.
  auto& bar = scene.CreateObject("TargetBar").Attach<TargetBar>();
  bar.slider = uiManager.targetBar;

  auto& scoreObject = scene.CreateObject("ScoreManager");
  auto& score = scoreObject.Attach<ScoreManager>();
  score.targetBar = &bar;
  score.rewardAdButton = uiManager.rewardAdButton;

  auto& gameObject = scene.CreateObject("GameManager");
  // The menu music. It is the one SoundSource attached to this object here, and the lookup by type
  // for ScreenStatus further down relies on that; a second source on the same object would make
  // that lookup ambiguous.
  auto& music = gameObject.Attach<SoundSource>();
  music.clip = "menu_music";
  music.loop = true;
  music.music = true;
  auto& game = gameObject.Attach<GameManager>();
  game.ballTemplate = table.ball;
  game.targetBar = &bar;
  game.audioData = &music;
  game.inputFieldRevisedTarget = uiManager.revisedTarget;
  game.inputFieldTeam = uiManager.theTeamName;
  game.inputEditTeam = uiManager.inputEditTeam;
  // The loop runs to the size of GameManager's array, so the facade must have at least as many bat
  // fields.
  for (std::size_t i = 0; i < game.inputBat.size(); ++i) game.inputBat[i] = uiManager.inputBat[i];
  gameObject.Attach<GameMusic>();

  auto& formatList = scene.CreateObject("FormatList").Attach<DropDownFormatSelect>();
  formatList.list = uiManager.formatSelectList;
  auto& teamSelect = scene.CreateObject("TeamList").Attach<DropDownTeamSelect>();
  teamSelect.list = uiManager.teamSelectList;
  teamSelect.dropdownFormatSelect = &formatList;
  // The editor's lists start with the editor screen, not with the program:
  // their start shows a slot on the team widgets and would close the
  // format list's team gate while the player is still on the menu.
  auto& editors = scene.CreateObject("TeamEditor");
  // Set before the three lists are attached beneath it, so they are never under a shown parent
  // during the build. TeamEditorScreen gets the pointer to this object below.
  editors.SetShown(false);
  auto& teamEdit = scene.CreateObject("TeamEditList", "", &editors).Attach<DropDownTeamEdit>();
  teamEdit.list = uiManager.teamEditList;
  auto& slotEdit = scene.CreateObject("TeamSlotList", "", &editors).Attach<DDEditTeamHandler>();
  slotEdit.list = uiManager.teamSlotList;
  auto& pairList = scene.CreateObject("TeamPairList", "", &editors).Attach<DropDownHandler>();
  pairList.list = uiManager.teamPairList;

  // The two feeds start their downloads with the scene, whichever screen
  // is shown.
  auto& worldTeams = scene.CreateObject("WorldTeamList").Attach<DataLink>();
  worldTeams.list = uiManager.worldTeamList;
  worldTeams.jsonURL = config.teamFeedUrl;
  auto& teamIndex = scene.CreateObject("TeamIndexList").Attach<DataLinkTeamIndex>();
  teamIndex.list = uiManager.teamIndexList;
  teamIndex.teamIndex = uiManager.teamIndex;
  teamIndex.schedule = uiManager.schedule;
  teamIndex.jsonURL = config.indexFeedUrl;

  auto& help = scene.CreateObject("HelpList").Attach<DropDownHelp>();
  help.dropdown = uiManager.helpList;
  auto& settings = scene.CreateObject("Settings").Attach<SettingsMenu>();
  settings.list = uiManager.qualityList;
  auto& pause = scene.CreateObject("Pause").Attach<PauseScript>();
  pause.exitPanel = uiManager.exitPanel;
  pause.gameOverPanel = uiManager.gameOverPanel;
  // The behaviour attached next to GameManager above; its reference is kept because MatchFlow,
  // ScreenStatus and the slider's binding all need this same object.
  GameMusic& musicLevel = *gameObject.Find<GameMusic>();
  musicLevel.levelSlider = uiManager.musicSlider;
  auto& sound = gameObject.Attach<SoundSettings>();
  sound.effectsSlider = uiManager.effectsSlider;

  auto& screens = scene.CreateObject("MenuScreens").Attach<MenuScreens>();
  // The widget called gameOverDisplay serves as the menu, here and in MatchFlow below. The panel
  // of a finished match is a different one, gameOverPanel.
  screens.menu = uiManager.gameOverDisplay;
  auto& teamEditor = scene.CreateObject("TeamEditorScreen").Attach<TeamEditorScreen>();
  teamEditor.screens = &screens;
  teamEditor.editors = &editors;
  teamEditor.teamSelect = &teamSelect;
  teamEditor.teamEdit = &teamEdit;
  teamEditor.teamsScreen = uiManager.teamsScreen;
  teamEditor.teamEditList = uiManager.teamEditList;
  teamEditor.teamSlotList = uiManager.teamSlotList;
  teamEditor.resetTeamPanel = uiManager.resetTeamPanel;

  auto& matchObject = scene.CreateObject("MatchFlow");
  // The match music sits on an object of its own, apart from the menu music on GameManager's
  // object, so a search by type on either object finds the right source.
  auto& gameMusic = matchObject.Attach<SoundSource>();
  gameMusic.clip = "game_music";
  gameMusic.loop = true;
  gameMusic.music = true;
  auto& match = matchObject.Attach<MatchFlow>();
  match.game = &game;
  match.pause = &pause;
  // Both searches give null when the table has no such part.
  match.six = FindBehaviour<SixRunScript>(scene);
  match.formatLabel = FindBehaviour<GameFormatText>(scene);
  match.gameMusic = &gameMusic;
  match.music = &musicLevel;
  match.rewardAdButton = uiManager.rewardAdButton;
  match.menu = uiManager.gameOverDisplay;
  match.matchTop = uiManager.matchScreen;
  match.matchBottom = uiManager.matchBottom;
  match.gameOver = uiManager.gameOverPanel;
  match.pauseButton = uiManager.pauseButton;
  match.resumeButton = uiManager.resumeButton;
  match.leaveMatchButton = uiManager.leaveMatchButton;
  match.pausedPanel = uiManager.pausedPanel;
  match.pausedText = uiManager.pausedText;
  match.pausedHint = uiManager.pausedHint;
  match.leavePanel = uiManager.leavePanel;
  match.teamList = uiManager.teamSelectList;
  match.formatList = uiManager.formatSelectList;
  // The same leave question is given to PauseScript and to MatchFlow, so both refer to one widget.
  pause.questionPanel = uiManager.leavePanel;
  match.resumePanel = uiManager.resumePanel;
  match.resumeQuestion = uiManager.resumePanel_text;
  auto& status = matchObject.Attach<ScreenStatus>();
  status.music = &musicLevel;
  status.menuMusic = gameObject.Find<SoundSource>();

  // The settings screen's list holds the engine's quality levels.
  Widget& quality = *uiManager.qualityList;
  // The index is set without notifying, so filling the list does not count as a choice by the
  // player. A start note, if there is one, is added to the caption in brackets.
  if (Quality* q = scene.services().quality) {
    quality.options = q->names();
    quality.SetValueWithoutNotify(q->level());
    if (const std::string note = q->startNote(); !note.empty()) quality.caption += " (" + note + ")";
  } else {
    // Without a quality service the list still shows three names, with index 2, "High", selected.
    quality.options = {"Low", "Medium", "High"};
    quality.SetValueWithoutNotify(2);
  }

  // Collects the pointers that ControlTable reads. The objects that may be missing are the camera
  // and the two button bats, and the table has a branch for each of them.
  BoundObjects bound;
  bound.ui = &uiManager;
  bound.game = &game;
  bound.records = &scene.CreateObject("Records").Attach<Records>();
  bound.pause = &pause;
  bound.match = &match;
  bound.screens = &screens;
  bound.teamEditor = &teamEditor;
  bound.teamEdit = &teamEdit;
  bound.slotEdit = &slotEdit;
  bound.settings = &settings;
  bound.music = &musicLevel;
  bound.sound = &sound;
  bound.camera = FindBehaviour<CameraSwitch>(scene);
  bound.teamSelect = &teamSelect;
  bound.formatSelect = &formatList;
  bound.pairList = &pairList;
  bound.worldTeams = &worldTeams;
  bound.teamIndex = &teamIndex;
  bound.help = &help;
  // Null when the table has no button bat on that side; BatButtonRows then falls back to the input
  // axis for that side alone.
  bound.leftBat = FindIn<LFBatButtonScript>(table.objects);
  bound.rightBat = FindIn<RFBatButtonScript>(table.objects);
  bound.input = &scene.input();

  OutreachObjects outreach;
  outreach.ui = &uiManager;
  outreach.pause = &pause;
  outreach.match = &match;
  // Reuses the pointer found for MatchFlow, so the ad's skip and failure notices go to the same
  // six as the match uses, or to none if it is null.
  outreach.six = match.six;
  outreach.links = config.links;
  // Has to run before the binding: the reward, rate and share behaviours are created in there, and
  // their buttons need the pointers it returns.
  const OutreachBehaviours out = BuildOutreach(scene, outreach);
  bound.reward = out.reward;
  bound.rate = out.rate;
  bound.share = out.share;
  // Comes last because the rows take their pointers from `bound` as it stands now; a member filled
  // in later would not reach the widgets. The temporary table may go, as the widgets hold copies
  // of the callbacks.
  BindControls(ControlTable(bound));
  return true;
}

}  // namespace fc
