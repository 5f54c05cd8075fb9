#pragma once

// Every screen of the game, declared once. Each screen is a struct whose
// members are its widgets; a member's name is the widget's id, the one
// scripts, --list-controls and the window know it by. Code reaches a widget
// only through its member (`ui.playT20Button`), so a misspelt one does not
// compile.
//
// To add a widget:
//   1. declare it in its screen's struct (`FC_WIDGET(Button, myButton);`,
//      or `FC_WIDGET_ROWS(RichLabel, myRow, 7);` for a numbered family);
//   2. lay it out in assembly/ScreenLayout.cpp, by member
//      (`l.Add(s.myButton, s.menuButtons, "Caption")`);
//   3. if it is a control, give it its operation in one row of the table in
//      assembly/ControlBindings.cpp (`FC_CLICK(s.myButton, ...)`).
// A member the layout forgets stops the scene's start with its id.

#include <vector>

#include "screens/CareerWidgets.h"
#include "screens/GameOverWidgets.h"
#include "screens/HelpWidgets.h"
#include "screens/InningsWidgets.h"
#include "screens/MatchWidgets.h"
#include "screens/MenuWidgets.h"
#include "screens/RecordsWidgets.h"
#include "screens/ScorecardWidgets.h"
#include "screens/SettingsWidgets.h"
#include "screens/TeamIndexWidgets.h"
#include "screens/TeamsWidgets.h"

namespace fc {

/// All the screens at once: every widget is a member, by its id.
template <class... Screen>
struct ScreenSet : Screen... {
  /// Points every member at the model's widget of its id (see ScreenDecl::Wire).
  void WireScreens(UiModel& ui) { (static_cast<Screen&>(*this).Wire(ui), ...); }
  /// Every widget the screens declare, in declaration order.
  static const std::vector<WidgetEntry>& WidgetTable() {
    static const std::vector<WidgetEntry> table = [] {
      std::vector<WidgetEntry> out;
      ScreenSet all;
      (static_cast<const Screen&>(all).Enumerate(out), ...);
      return out;
    }();
    return table;
  }
};

struct ScreenWidgets
    : ScreenSet<MenuWidgets, MatchWidgets, GameOverWidgets, ScorecardWidgets, RecordsWidgets, CareerWidgets,
                TeamsWidgets, TeamIndexWidgets, HelpWidgets, SettingsWidgets, InningsWidgets> {};

}  // namespace fc
