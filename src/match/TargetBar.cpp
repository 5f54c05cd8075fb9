/*
 * Drives the slider; SetMaxTarget comes before SetScore, since it also overwrites the value with
 * the maximum.
 */
#include "match/TargetBar.h"

#include "engine/Ui.h"

namespace fc {

void TargetBar::SetMaxTarget(int n) {
  if (!slider) return;
  slider->sliderMax = static_cast<float>(n);
  slider->sliderValue = static_cast<float>(n);
}

void TargetBar::SetScore(int n) {
  if (!slider) return;
  slider->sliderValue = static_cast<float>(n);
}

}  // namespace fc
