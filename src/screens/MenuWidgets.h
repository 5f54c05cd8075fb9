#pragma once

#include "engine/WidgetRows.h"
#include "engine/WidgetSlot.h"

namespace fc {

/// The menu: team and format lists, the target panels and the own target,
/// the way to every other screen, and the links out of the game. Its panel
/// keeps the facade's name `gameOverDisplay` (shown when a match is left).
struct MenuWidgets : ScreenDecl {
  FC_WIDGET(Panel, gameOverDisplay);
  FC_WIDGET(Label, menuTitle);
  FC_WIDGET(RichLabel, selectTeamBannerText);
  FC_WIDGET(RichLabel, savesNotice);  ///< why the saves are off, while they are
  FC_WIDGET(RichLabel, selectTeam);
  FC_WIDGET(RichDropDown, teamSelectList);
  FC_WIDGET(Panel, teamNameRow);
  FC_WIDGET(RichLabel, teamName);
  FC_WIDGET(InputField, theTeamName);
  FC_WIDGET(RichLabel, myTeam);
  FC_WIDGET(RichDropDown, formatSelectList);
  FC_WIDGET(RichLabel, currentFormat);

  FC_WIDGET(Panel, playRoom);  ///< one room for either format's target and Play
  FC_WIDGET(Panel, targetT20Panel);
  FC_WIDGET(RichLabel, targetT20);
  FC_WIDGET(Button, playT20Button);
  FC_WIDGET(Panel, targetODIPanel);
  FC_WIDGET(RichLabel, targetODI);
  FC_WIDGET(Button, playODIButton);
  FC_WIDGET(Panel, ownTargetRoom);  ///< the own target's room, kept while it is hidden
  FC_WIDGET(Panel, revisedTargetPanel);
  FC_WIDGET(Panel, revisedTargetRow);
  FC_WIDGET(InputField, revisedTarget);
  FC_WIDGET(Button, revisedTargetButton);
  FC_WIDGET(Button, resetTargetButton);
  FC_WIDGET(Panel, hintRoom);
  FC_WIDGET(RichLabel, revisedTargetHint);  ///< why a typed target was refused

  FC_WIDGET(Panel, menuButtons);
  FC_WIDGET(Panel, editTeamsRoom);
  FC_WIDGET(Button, createTeamButton);
  FC_WIDGET(Button, recordsButton);
  FC_WIDGET(Button, careerButton);
  FC_WIDGET(Button, scorecardButton);
  FC_WIDGET(Button, teamIndexButton);
  FC_WIDGET(Button, helpButton);
  FC_WIDGET(Button, settingsButton);
  FC_WIDGET(Button, quitButton);
  FC_WIDGET(Panel, linkButtons);
  FC_WIDGET(Button, rateButton);
  FC_WIDGET(Button, otherGameButton);
  FC_WIDGET(Button, websiteButton);
};

}  // namespace fc
