#pragma once

#include "engine/WidgetRows.h"
#include "engine/WidgetSlot.h"

namespace fc {

/// Help: the page list and its sixteen pages.
struct HelpWidgets : ScreenDecl {
  FC_WIDGET(Panel, helpScreen);
  FC_WIDGET(Label, helpTitle);
  FC_WIDGET(RichLabel, helpDropDown);
  FC_WIDGET(RichDropDown, helpList);
  FC_WIDGET_ROWS(Panel, helpPanel, 16);
  FC_WIDGET(Button, helpBackButton);
};

}  // namespace fc
