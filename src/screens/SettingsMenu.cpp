/*
 * Restores and changes the quality level through one method, so a saved index gets the same range
 * check as a chosen one. With three levels, index 3 is logged and neither level_ nor the store
 * changes.
 */
#include "screens/SettingsMenu.h"

#include <string>

#include "engine/Scene.h"
#include "engine/Ui.h"
#include "prefs/Keys.h"

namespace fc {

void SettingsMenu::OnFirstFrame() {
  if (scene().prefs().HasKey(keys::QualityLevel)) SetQuality(scene().prefs().GetInt(keys::QualityLevel));
}

void SettingsMenu::SetQuality(int qualityIndex) {
  if (Quality* quality = scene().services().quality) {
    const int count = static_cast<int>(quality->names().size());
    if (qualityIndex < 0 || qualityIndex >= count) {
      scene().Log("SettingsMenu: there is no quality level " + std::to_string(qualityIndex) + " (levels 0 to " +
                  std::to_string(count - 1) + "); quality unchanged");
      return;
    }
    quality->SetLevel(qualityIndex, true);
  }
  level_ = qualityIndex;
  // Checked again because without a quality back-end the index arrives here unchecked.
  if (list && qualityIndex >= 0 && qualityIndex < static_cast<int>(list->options.size()))
    list->SetValueWithoutNotify(qualityIndex);
  scene().prefs().SetInt(keys::QualityLevel, qualityIndex);
}

}  // namespace fc
