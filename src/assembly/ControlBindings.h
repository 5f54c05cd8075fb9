#pragma once

namespace fc {

class Scene;
class UIManager;
class GameManager;
class PauseScript;
class CameraSwitch;
class SixRunScript;
class GameFormatText;
class DropDownTeamSelect;
class DropDownTeamEdit;
class DDEditTeamHandler;
class SceneObject;
struct LoadedTable;

/// The behaviours the screens' controls call.
struct BoundObjects {
  UIManager* ui = nullptr;
  GameManager* game = nullptr;
  PauseScript* pause = nullptr;
  CameraSwitch* camera = nullptr;   ///< may be null (a table without cameras)
  SixRunScript* six = nullptr;      ///< may be null (a table without a six)
  GameFormatText* formatLabel = nullptr;  ///< the table's 3D format label; may be null
  DropDownTeamSelect* teamSelect = nullptr;
  DropDownTeamEdit* teamEdit = nullptr;
  DDEditTeamHandler* slotEdit = nullptr;
  SceneObject* editors = nullptr;  ///< parent of the editor lists, woken when the editor first opens
};

/// Binds every control of the screens to the operation it calls, and names
/// that operation on the widget (for --list-controls).
void BindControls(Scene& scene, const BoundObjects& objects);

/// Binds the on-screen bat buttons: to the table's button bats where it has
/// them, else to the bats' input axes (as the keyboard and touch do).
void BindBatButtons(Scene& scene, const LoadedTable& table);

}  // namespace fc
