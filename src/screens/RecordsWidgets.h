/*
 * Declares the records widgets: two best totals, two tables built from parallel column families,
 * and two reset questions. Member names are the widget ids.
 */
#pragma once

#include "engine/WidgetRows.h"
#include "engine/WidgetSlot.h"

namespace fc {

/// The records: both best totals, the two high-score tables (seven rows of
/// team, runs, wickets, result and margin) and their reset questions.
struct RecordsWidgets : ScreenDecl {
  FC_WIDGET(Panel, recordsScreen);
  FC_WIDGET(Label, recordsTitle);
  FC_WIDGET(Panel, bestRow);
  FC_WIDGET(RichLabel, runHSText);
  FC_WIDGET(RichLabel, runHSODI);
  FC_WIDGET(Label, THighScoresTitle);
  FC_WIDGET(Panel, THighScores);
  // A table row is spread over these five families: the same index in each belongs to one entry,
  // so a new row count has to be set in all five.
  FC_WIDGET_ROWS(RichLabel, TTeamHS, 7);
  FC_WIDGET_ROWS(RichLabel, THS, 7);
  FC_WIDGET_ROWS(RichLabel, TWkHS, 7);
  FC_WIDGET_ROWS(RichLabel, TResHS, 7);
  FC_WIDGET_ROWS(RichLabel, TMarHS, 7);
  FC_WIDGET(Label, OHighScoresTitle);
  FC_WIDGET(Panel, OHighScores);
  // Same five columns, in the same order, as the table above.
  FC_WIDGET_ROWS(RichLabel, OTeamHS, 7);
  FC_WIDGET_ROWS(RichLabel, OHS, 7);
  FC_WIDGET_ROWS(RichLabel, OWkHS, 7);
  FC_WIDGET_ROWS(RichLabel, OResHS, 7);
  FC_WIDGET_ROWS(RichLabel, OMarHS, 7);
  FC_WIDGET(Panel, recordsButtons);
  FC_WIDGET(Button, resetHighScoreButton);
  FC_WIDGET(Button, resetT20HSButton);
  FC_WIDGET(Button, recordsBackButton);
  // This question has two yes buttons, one per format, so the button pressed tells which was
  // meant; the next panel follows the same pattern.
  FC_WIDGET(Panel, resetHighScorePanel);
  FC_WIDGET(Button, resetHSYesT20);
  FC_WIDGET(Button, resetHSYesODI);
  FC_WIDGET(Button, resetHSNo);
  FC_WIDGET(Panel, resetT20HSPanel);
  FC_WIDGET(Button, resetTablesYesT20);
  FC_WIDGET(Button, resetTablesYesODI);
  FC_WIDGET(Button, resetTablesNo);
};

}  // namespace fc
