#pragma once

#include "engine/WidgetRows.h"
#include "engine/WidgetSlot.h"

namespace fc {

/// The team index: the match list, its picture and the schedule.
struct TeamIndexWidgets : ScreenDecl {
  FC_WIDGET(Panel, teamIndexScreen);
  FC_WIDGET(Label, teamIndexTitle);
  FC_WIDGET(RichLabel, teamIndexDropDown);
  FC_WIDGET(DropDown, teamIndexList);
  FC_WIDGET(RawImage, teamIndex);
  FC_WIDGET(RichLabel, schedule);
  FC_WIDGET(Button, teamIndexBackButton);
};

}  // namespace fc
