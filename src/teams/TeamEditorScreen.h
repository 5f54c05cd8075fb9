#pragma once

#include "engine/Behaviour.h"

namespace fc {

class DropDownTeamEdit;
class DropDownTeamSelect;
class MenuScreens;
class SceneObject;
class UIManager;
class Widget;

/// The team editor screen as the menu opens and closes it, and the answers
/// of its two questions, which fill or delete every team slot. The scene
/// sets every field; the preset answer and DeleteTeamKeys use none.
class TeamEditorScreen : public Behaviour {
 public:
  MenuScreens* screens = nullptr;
  /// The parent of the editor lists, hidden until the editor first opens:
  /// their start shows a slot on the team widgets and would close the
  /// format list's team gate while the player is still on the menu.
  SceneObject* editors = nullptr;
  DropDownTeamSelect* teamSelect = nullptr;
  DropDownTeamEdit* teamEdit = nullptr;
  Widget* teamsScreen = nullptr;
  Widget* teamEditList = nullptr;
  Widget* teamSlotList = nullptr;
  Widget* resetTeamPanel = nullptr;

  /// Opens the editor on the current slot: both editor lists show it (the
  /// first time their start shows it and keeps the format list's team gate
  /// open; after that the first editor shows it again).
  void Open();
  /// Back to the menu, whose team list then shows the slots as edited and
  /// the current slot as its choice, with the team gate open.
  void Back();
  /// 1 deletes every slot (`DeleteTeamKeys`) and then does what a
  /// fresh start of the team list does, so the lists are never empty: the
  /// slots get their presets again and both lists show them. Any answer
  /// closes the question and resumes the game.
  void onUserClickYesNoResetTeams(int choice);
  /// 1 loads the preset teams into all slots, 2 sets default names, other
  /// values change nothing; then closes the panel and resumes.
  void onUserClickYesNoPresetAllTeams(int choice);
  /// Deletes every team slot key (slots 0..8) and flushes the store.
  void DeleteTeamKeys();

 private:
  void LoadPresetTeams();
  void SetDefaultTeams();
};

}  // namespace fc
