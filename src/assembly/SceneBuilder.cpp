#include "assembly/SceneBuilder.h"

#include <filesystem>

#include "engine/SoundSource.h"
#include "engine/Scene.h"
#include "flow/MatchFlow.h"
#include "match/GameManager.h"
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

template <class T>
T* FindBehaviour(Scene& scene) {
  for (auto& o : scene.objects())
    if (T* b = o->Find<T>()) return b;
  return nullptr;
}

/// Every widget the display facade wires must exist; the layout creates
/// them where they belong on the screens. A missing one is a fault here.
bool CheckFacadeWidgets(const UiModel& ui, std::string* error) {
  for (const auto& desc : UIManager::WidgetTable())
    if (!ui.Has(desc.id)) {
      *error = "the screens lack the widget '" + desc.id + "'";
      return false;
    }
  return true;
}

}  // namespace

bool BuildScene(Scene& scene, const SceneConfig& config, std::string* error) {
  namespace fs = std::filesystem;
  const fs::path data(config.dataDir);
  auto pages = HelpPages::Load(data / "help");
  BuildScreens(scene.ui(), std::vector<std::string>(pages.begin(), pages.end()));
  if (!CheckFacadeWidgets(scene.ui(), error)) return false;
  UiModel& ui = scene.ui();

  // The facade first: every other behaviour reaches it from its own start.
  auto& uiManager = scene.CreateObject("UIManager").Attach<UIManager>();

  LoadedTable table;
  if (config.tableFile.empty() && !TableLoader::IsTableName(config.table)) {
    *error = "'" + config.table + "' is not a table name (letters, digits, - and _; --table-file loads a file)";
    return false;
  }
  const std::string tablePath =
      config.tableFile.empty() ? TableLoader::PathFor(config.dataDir, config.table) : config.tableFile;
  if (!TableLoader().RequirePlayable().LoadFile(scene, tablePath, &table, error)) return false;

  auto& bar = scene.CreateObject("TargetBar").Attach<TargetBar>();
  bar.slider = &ui.Get("targetBar");

  auto& scoreObject = scene.CreateObject("ScoreManager");
  auto& score = scoreObject.Attach<ScoreManager>();
  score.targetBar = &bar;
  score.rewardAdButton = &ui.Get("rewardAdButton");

  auto& gameObject = scene.CreateObject("GameManager");
  auto& music = gameObject.Attach<SoundSource>();
  music.clip = "menu_music";
  music.loop = true;
  auto& game = gameObject.Attach<GameManager>();
  game.ballTemplate = table.ball;
  game.targetBar = &bar;
  game.audioData = &music;
  game.inputFieldRevisedTarget = &ui.Get("revisedTarget");
  game.inputFieldTeam = &ui.Get("theTeamName");
  game.inputEditTeam = &ui.Get("inputEditTeam");
  for (int n = 1; n <= 11; ++n) game.inputBat[n - 1] = &ui.Get("inputBat" + std::to_string(n));
  gameObject.Attach<GameMusic>();

  auto& formatList = scene.CreateObject("FormatList").Attach<DropDownFormatSelect>();
  formatList.list = &ui.Get("formatSelectList");
  auto& teamSelect = scene.CreateObject("TeamList").Attach<DropDownTeamSelect>();
  teamSelect.list = &ui.Get("teamSelectList");
  teamSelect.dropdownFormatSelect = &formatList;
  // The editor's lists start with the editor screen, not with the program:
  // their start shows a slot on the team widgets and would close the
  // format list's team gate while the player is still on the menu.
  auto& editors = scene.CreateObject("TeamEditor");
  editors.SetShown(false);
  auto& teamEdit = scene.CreateObject("TeamEditList", "", &editors).Attach<DropDownTeamEdit>();
  teamEdit.list = &ui.Get("teamEditList");
  auto& slotEdit = scene.CreateObject("TeamSlotList", "", &editors).Attach<DDEditTeamHandler>();
  slotEdit.list = &ui.Get("teamSlotList");
  auto& pairList = scene.CreateObject("TeamPairList", "", &editors).Attach<DropDownHandler>();
  pairList.list = &ui.Get("teamPairList");

  // The two feeds start their downloads with the scene, whichever screen
  // is shown.
  auto& worldTeams = scene.CreateObject("WorldTeamList").Attach<DataLink>();
  worldTeams.list = &ui.Get("worldTeamList");
  worldTeams.jsonURL = config.teamFeedUrl;
  auto& teamIndex = scene.CreateObject("TeamIndexList").Attach<DataLinkTeamIndex>();
  teamIndex.list = &ui.Get("teamIndexList");
  teamIndex.teamIndex = &ui.Get("teamIndex");
  teamIndex.schedule = &ui.Get("schedule");
  teamIndex.jsonURL = config.indexFeedUrl;

  auto& help = scene.CreateObject("HelpList").Attach<DropDownHelp>();
  help.dropdown = &ui.Get("helpList");
  auto& settings = scene.CreateObject("Settings").Attach<SettingsMenu>();
  settings.list = &ui.Get("qualityList");
  auto& pause = scene.CreateObject("Pause").Attach<PauseScript>();
  pause.exitPanel = &ui.Get(screen::Quit);
  pause.gameOverPanel = &ui.Get(screen::GameOver);
  GameMusic& musicLevel = *gameObject.Find<GameMusic>();
  musicLevel.levelSlider = &ui.Get("musicSlider");

  auto& screens = scene.CreateObject("MenuScreens").Attach<MenuScreens>();
  screens.menu = &ui.Get(screen::Menu);
  auto& teamEditor = scene.CreateObject("TeamEditorScreen").Attach<TeamEditorScreen>();
  teamEditor.screens = &screens;
  teamEditor.editors = &editors;
  teamEditor.teamSelect = &teamSelect;
  teamEditor.teamEdit = &teamEdit;
  teamEditor.teamsScreen = &ui.Get(screen::Teams);
  teamEditor.teamEditList = &ui.Get("teamEditList");
  teamEditor.teamSlotList = &ui.Get("teamSlotList");
  teamEditor.resetTeamPanel = &ui.Get("resetTeamPanel");

  auto& matchObject = scene.CreateObject("MatchFlow");
  auto& gameMusic = matchObject.Attach<SoundSource>();
  gameMusic.clip = "game_music";
  gameMusic.loop = true;
  auto& match = matchObject.Attach<MatchFlow>();
  match.game = &game;
  match.pause = &pause;
  match.six = FindBehaviour<SixRunScript>(scene);
  match.formatLabel = FindBehaviour<GameFormatText>(scene);
  match.gameMusic = &gameMusic;
  match.music = &musicLevel;
  match.rewardAdButton = &ui.Get("rewardAdButton");
  match.menu = &ui.Get(screen::Menu);
  match.matchTop = &ui.Get(screen::Match);
  match.matchBottom = &ui.Get(screen::MatchBottom);
  match.gameOver = &ui.Get(screen::GameOver);
  match.pauseButton = &ui.Get("pauseButton");
  match.resumeButton = &ui.Get("resumeButton");
  match.leaveMatchButton = &ui.Get("leaveMatchButton");
  match.pausedPanel = &ui.Get("pausedPanel");
  match.resumePanel = &ui.Get("resumePanel");
  match.resumeQuestion = &ui.Get("resumePanel_text");
  auto& status = matchObject.Attach<ScreenStatus>();
  status.music = &musicLevel;
  status.menuMusic = gameObject.Find<SoundSource>();

  // The settings screen's list holds the engine's quality levels.
  Widget& quality = ui.Get("qualityList");
  if (Quality* q = scene.services().quality) {
    quality.options = q->names();
    quality.SetValueWithoutNotify(q->level());
  } else {
    quality.options = {"Low", "Medium", "High"};
    quality.SetValueWithoutNotify(2);
  }

  BoundObjects bound;
  bound.ui = &uiManager;
  bound.game = &game;
  bound.pause = &pause;
  bound.match = &match;
  bound.screens = &screens;
  bound.teamEditor = &teamEditor;
  bound.teamEdit = &teamEdit;
  bound.slotEdit = &slotEdit;
  bound.settings = &settings;
  bound.music = &musicLevel;
  bound.camera = FindBehaviour<CameraSwitch>(scene);
  BindControls(ui, ControlTable(bound));
  BindBatButtons(scene, table);

  OutreachObjects outreach;
  outreach.pause = &pause;
  outreach.match = &match;
  outreach.six = match.six;
  outreach.links = config.links;
  BuildOutreach(scene, outreach);
  return true;
}

}  // namespace fc
