/*
 * Declares the career widgets as members whose names serve as their ids, so renaming one also
 * changes the id that scripts use; ScreenSet includes this struct when it wires and enumerates
 * every screen.
 */
#pragma once

#include "engine/WidgetRows.h"
#include "engine/WidgetSlot.h"

namespace fc {

/// The career figures and their reset question.
struct CareerWidgets : ScreenDecl {
  FC_WIDGET(Panel, achPanel);
  FC_WIDGET(Label, careerTitle);
  FC_WIDGET(Panel, careerGrid);
  FC_WIDGET(RichLabel, achRuns);
  FC_WIDGET(RichLabel, achGames);
  FC_WIDGET(RichLabel, achWins);
  FC_WIDGET(RichLabel, achWinPct);
  FC_WIDGET(RichLabel, fiftyScore);
  FC_WIDGET(RichLabel, hundredScore);
  FC_WIDGET(RichLabel, highBatScore);
  FC_WIDGET(Button, resetAchButton);
  FC_WIDGET(Button, careerBackButton);
  FC_WIDGET(Panel, resetAchPanel);
  FC_WIDGET(Button, resetAchYes);
  FC_WIDGET(Button, resetAchNo);
};

}  // namespace fc
