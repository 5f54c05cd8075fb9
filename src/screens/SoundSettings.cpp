/*
 * Loads the effects level and the mute from the store into the scene's shared SoundLevels, and
 * writes each later change to both. The first frame must run first, or the mute key would toggle a
 * state not yet loaded.
 */
#include "screens/SoundSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/SoundLevels.h"
#include "engine/Ui.h"
#include "prefs/Keys.h"

namespace fc {

namespace {
constexpr float kPercent = 100.0f;  // the store holds whole percent
}  // namespace

void SoundSettings::OnFirstFrame() {
  PrefsStore& prefs = scene().prefs();
  SoundLevels& levels = SoundLevels::Of(scene());
  // Without a stored level the present one stays; a stored 150 loads as 1.0.
  if (prefs.HasKey(keys::EffectsLevel))
    levels.effects = std::clamp(static_cast<float>(prefs.GetInt(keys::EffectsLevel)) / kPercent, 0.0f, 1.0f);
  levels.muted = prefs.HasKey(keys::SoundMuted) && prefs.GetInt(keys::SoundMuted) != 0;
  if (effectsSlider) effectsSlider->sliderValue = levels.effects;
}

void SoundSettings::OnFrame() {
  if (scene().input().Pressed(KeyName::Mute)) ToggleMute();
}

void SoundSettings::SetEffectsLevel(float level) {
  // std::clamp would let a NaN through, and std::lround has no defined result for it.
  if (std::isnan(level)) {
    scene().Log("SoundSettings: effects level is not a number; level unchanged");
    return;
  }
  SoundLevels& levels = SoundLevels::Of(scene());
  levels.effects = std::clamp(level, 0.0f, 1.0f);
  // Rounded to whole percent: 0.456 is stored as 46 and loads as 0.46 in the next run.
  scene().prefs().SetInt(keys::EffectsLevel, static_cast<int>(std::lround(levels.effects * kPercent)));
}

void SoundSettings::ToggleMute() {
  SoundLevels& levels = SoundLevels::Of(scene());
  levels.muted = !levels.muted;
  scene().prefs().SetInt(keys::SoundMuted, levels.muted ? 1 : 0);
}

}  // namespace fc
