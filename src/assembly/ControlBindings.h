#pragma once

#include <functional>
#include <string>
#include <vector>

namespace fc {

class Scene;
class UiModel;
class Widget;
class UIManager;
class GameManager;
class Records;
class GameMusic;
class SoundSettings;
class PauseScript;
class CameraSwitch;
class MatchFlow;
class MenuScreens;
class SettingsMenu;
class TeamEditorScreen;
class DropDownTeamEdit;
class DDEditTeamHandler;
struct LoadedTable;

/// The behaviours the screens' controls call.
struct BoundObjects {
  UIManager* ui = nullptr;
  GameManager* game = nullptr;
  Records* records = nullptr;
  PauseScript* pause = nullptr;
  MatchFlow* match = nullptr;
  MenuScreens* screens = nullptr;
  TeamEditorScreen* teamEditor = nullptr;
  DropDownTeamEdit* teamEdit = nullptr;
  DDEditTeamHandler* slotEdit = nullptr;
  SettingsMenu* settings = nullptr;
  GameMusic* music = nullptr;
  SoundSettings* sound = nullptr;
  CameraSwitch* camera = nullptr;  ///< may be null (a table without cameras)
};

/// One control of the screens and what it calls. The name is made from the
/// call itself ("Class.Operation(arguments)"), so the list of controls
/// shows what each control really does.
struct ControlBinding {
  enum class Kind {
    Click,   ///< a button: `click` runs on a click
    Choose,  ///< a list the table binds: `choose` gets the index
    Slide,   ///< a slider: `slide` gets the value
    List,    ///< a list whose own behaviour binds its change handler
    Input,   ///< an input field that the named operation reads
  };
  Widget* control = nullptr;
  std::string operation;
  Kind kind = Kind::Click;
  std::function<void()> click;
  std::function<void(int)> choose;
  std::function<void(float)> slide;
};

/// Every control of the screens and the operation it is bound to, in the
/// order of the screens (the bat buttons excepted: see BindBatButtons).
std::vector<ControlBinding> ControlTable(const BoundObjects& objects);

/// Binds each control of the table to its widget and names the operation
/// on it (for --list-controls).
void BindControls(const std::vector<ControlBinding>& table);

/// Binds the on-screen bat buttons: to the table's button bats where it has
/// them, else to the bats' input axes (as the keyboard and touch do).
void BindBatButtons(Scene& scene, const LoadedTable& table, UIManager& screens);

}  // namespace fc
