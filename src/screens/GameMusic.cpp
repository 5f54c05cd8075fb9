#include "screens/GameMusic.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "prefs/Keys.h"

namespace fc {

namespace {
// The store holds integers: the level is kept in whole percent.
constexpr float kPercent = 100.0f;
}  // namespace

SoundSource& GameMusic::Source() {
  if (!m_MyAudioSource) m_MyAudioSource = object().Find<SoundSource>();
  return *m_MyAudioSource;
}

void GameMusic::OnFirstFrame() {
  m_MySliderValue = 0.5f;
  PrefsStore& prefs = scene().prefs();
  if (prefs.HasKey(keys::MusicLevel))
    SetLevel(static_cast<float>(prefs.GetInt(keys::MusicLevel)) / kPercent);
  else
    Source().Play();
  // The slider opens on the level the music starts with.
  if (levelSlider) levelSlider->sliderValue = m_MySliderValue;
}

void GameMusic::SetLevel(float level) {
  if (std::isnan(level)) {
    scene().Log("GameMusic: music level is not a number; level unchanged");
    return;
  }
  m_MySliderValue = std::clamp(level, 0.0f, 1.0f);
  SoundSource& source = Source();
  if (m_MySliderValue == 0.0f) {
    if (source.isPlaying()) source.Stop();
  } else {
    source.volume = m_MySliderValue;
    if (!source.isPlaying()) source.Play();
  }
  scene().prefs().SetInt(keys::MusicLevel, static_cast<int>(std::lround(m_MySliderValue * kPercent)));
}

}  // namespace fc
