#pragma once

#include "engine/WidgetRows.h"
#include "engine/WidgetSlot.h"

namespace fc {

/// Settings: graphics quality, the music and sound-effects levels, and the
/// quit question.
struct SettingsWidgets : ScreenDecl {
  FC_WIDGET(Panel, settingsScreen);
  FC_WIDGET(Label, settingsTitle);
  FC_WIDGET(DropDown, qualityList);
  FC_WIDGET(Slider, musicSlider);
  FC_WIDGET(Slider, effectsSlider);
  FC_WIDGET(RichLabel, musicState);
  FC_WIDGET(Panel, musicButtons);
  FC_WIDGET(Button, musicOnButton);
  FC_WIDGET(Button, musicOffButton);
  FC_WIDGET(Button, settingsBackButton);
  FC_WIDGET(Panel, exitPanel);  ///< "Quit Flipper Cricket?"
  FC_WIDGET(Button, quitYes);
  FC_WIDGET(Button, quitNo);
};

}  // namespace fc
