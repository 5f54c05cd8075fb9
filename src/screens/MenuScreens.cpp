/*
 * Swaps the menu and one screen; both pointers must be set beforehand.
 */
#include "screens/MenuScreens.h"

#include "engine/Ui.h"

namespace fc {

void MenuScreens::Open(Widget* screen) {
  menu->shown = false;
  screen->shown = true;
}

void MenuScreens::Back(Widget* screen) {
  screen->shown = false;
  menu->shown = true;
}

}  // namespace fc
