#include "screens/MenuScreens.h"

#include "engine/Scene.h"
#include "engine/Ui.h"

namespace fc {

void MenuScreens::Open(const std::string& screen) {
  menu->shown = false;
  scene().ui().Get(screen).shown = true;
}

void MenuScreens::Back(const std::string& screen) {
  scene().ui().Get(screen).shown = false;
  menu->shown = true;
}

}  // namespace fc
