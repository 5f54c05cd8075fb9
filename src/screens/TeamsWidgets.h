/*
 * Declares the team editor's widgets as pointer fields that UIManager inherits through
 * ScreenWidgets and fills by id when it is created. A field's name is also its widget's id, so
 * renaming one changes which widget is looked up.
 */
#pragma once

#include "engine/WidgetRows.h"
#include "engine/WidgetSlot.h"

namespace fc {

/// The team editor: both editor lists, the downloaded teams, the twelve
/// inputs, save and blank, the presets and the team reset questions.
struct TeamsWidgets : ScreenDecl {
  FC_WIDGET(Panel, teamsScreen);
  FC_WIDGET(Label, teamsTitle);
  FC_WIDGET(RichDropDown, teamEditList);
  FC_WIDGET(Panel, teamsLists);
  FC_WIDGET(DropDown, teamSlotList);
  FC_WIDGET(DropDown, teamPairList);
  FC_WIDGET(Panel, teamsInfo);
  FC_WIDGET(RichLabel, editTeamDropDown);
  FC_WIDGET(Label, teamNo);
  FC_WIDGET(Label, editTeam);
  FC_WIDGET(Panel, worldTeams);
  FC_WIDGET(Panel, worldTeamRow);
  FC_WIDGET(DropDown, worldTeamList);
  FC_WIDGET(RichLabel, worldTeamDropDown);
  FC_WIDGET(Panel, worldTeamButtons);
  FC_WIDGET(Button, loadTeamButton);
  FC_WIDGET(Button, resetTeamButton);
  FC_WIDGET(InputField, inputEditTeam);
  FC_WIDGET(Panel, batInputs);
  // EditBat(1, ...) writes index 0 and EditBat(11, ...) index 10; with inputEditTeam these are the
  // twelve inputs.
  FC_WIDGET_ROWS(InputField, inputBat, 11);
  FC_WIDGET(Panel, teamsButtons);
  FC_WIDGET(Button, saveTeamButton);
  FC_WIDGET(Button, blankTeamButton);
  FC_WIDGET(Button, blankSlotButton);
  FC_WIDGET(Button, presetTeamsButton);
  FC_WIDGET(Button, resetTeamsButton);
  FC_WIDGET(Button, teamsBackButton);
  // Opened by PresetAllTeams, which stops the clock; CloseQuestion hides it and runs the clock
  // again.
  FC_WIDGET(Panel, presetTeamPanel);
  FC_WIDGET(Button, presetYes);
  FC_WIDGET(Button, presetDefault);
  FC_WIDGET(Button, presetNo);
  // Opened by ResetTeams in the same way.
  FC_WIDGET(Panel, resetTeamPanel);
  FC_WIDGET(Button, resetTeamsYes);
  FC_WIDGET(Button, resetTeamsNo);
};

}  // namespace fc
