#pragma once

#include "engine/WidgetRows.h"
#include "engine/WidgetSlot.h"

namespace fc {

/// The scorecard: result, score, the eleven batsmen, the extras and the fall
/// of wickets.
struct ScorecardWidgets : ScreenDecl {
  FC_WIDGET(Panel, sbPanel);
  FC_WIDGET(RichLabel, sbBannerText);
  FC_WIDGET(RichLabel, matchResult);
  FC_WIDGET(Panel, sbScoreRow);
  FC_WIDGET(RichLabel, matchScore);
  FC_WIDGET(RichLabel, runsWkts);
  FC_WIDGET(RichLabel, targetToGet);
  FC_WIDGET(Panel, sbCard);
  /// "Bat1name" … "Bat11name": the number sits inside the id.
  WidgetRows<WidgetKind::RichLabel, 11> Batname{*this, "Bat", "name"};
  FC_WIDGET_ROWS(RichLabel, Batrun, 11);
  FC_WIDGET(RichLabel, extrasName);  ///< "Extras", a row under the batsmen's
  FC_WIDGET(RichLabel, extrasRuns);
  FC_WIDGET(RichLabel, MaxBatRun);
  FC_WIDGET(Panel, sbFow);
  FC_WIDGET_ROWS(RichLabel, sbfow, 10);
  FC_WIDGET(Button, sbCloseButton);
  // The innings's charts, drawn from their series (`print` shows them as
  // text): the worm and the Manhattan.
  FC_WIDGET(Chart, wormSeries);
  FC_WIDGET(Chart, manhattanSeries);
};

}  // namespace fc
