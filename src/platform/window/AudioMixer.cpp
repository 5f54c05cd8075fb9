/*
 * Turns the play and stop counters of the scene's sources into voices, and adds those voices up
 * into 16-bit mono samples. `Update` runs on the game thread and `Mix` on the device's thread.
 * They meet in `voices_`, and both hold `mutex_` for their whole run. Control goes one way, from
 * source to voice in `Follow`. The one thing that comes back is `finished`, which `MixLocked` sets
 * and the next `Follow` passes on to the source. Without a device, `Update` does the mixing itself
 * into a scratch buffer.
 */
#include "platform/window/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#if FC_HAVE_ALSA
#include <alsa/asoundlib.h>
#endif

#include "engine/SoundLevels.h"
#include "engine/SoundSource.h"
#include "engine/SceneObject.h"
#include "engine/Scene.h"
#include "engine/Services.h"

namespace fc {

namespace {

void Callback(void* user, Uint8* stream, int bytes) {
  // A mono 16-bit sample is two bytes, so a buffer of 2048 bytes asks for 1024 frames.
  static_cast<AudioMixer*>(user)->Mix(reinterpret_cast<std::int16_t*>(stream), bytes / 2);
}

#if FC_HAVE_ALSA
/// ALSA writes every step of a failed device search to standard error
/// (nine lines on a machine without a sound card); our one log line says it.
void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}
#endif

}  // namespace

AudioMixer::AudioMixer() = default;

// The callback holds a bare `this`, so the device must be closed before the members it mixes from
// are destroyed.
AudioMixer::~AudioMixer() { CloseDevice(); }

bool AudioMixer::OpenDevice(Log* log) {
  if (device_) return true;
#if FC_HAVE_ALSA
  snd_lib_error_set_handler(QuietAlsa);
#endif
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    if (log) log->Write(std::string("Audio: no sound system (") + SDL_GetError() + "); the game runs silently");
    return false;
  }
  SDL_AudioSpec want{}, have{};
  want.freq = SoundClip::kSampleRate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 1024;
  want.callback = Callback;
  want.userdata = this;
  // No changes allowed: SDL converts to whatever the device really takes.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (!device_) {
    if (log) log->Write(std::string("Audio: no audio device (") + SDL_GetError() + "); the game runs silently");
    // `device_` stays 0 on this path and `CloseDevice` would return at once, so the subsystem
    // started above is given back here.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // SDL opens a device paused; the callback starts to run only after this.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void AudioMixer::CloseDevice() {
  if (!device_) return;
  // Waits for a running callback to end. Never call this with `mutex_` held: the callback takes
  // the same lock in `Mix`, and the two would wait for each other.
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const SoundClip* AudioMixer::Clip(const std::string& name) const { return bank_.Ready(name); }

std::size_t AudioMixer::voiceCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return voices_.size();
}

// Needs `mutex_` held. The counters are compared with those of the last update, so several plays
// between two updates start one voice. A source seen for the first time is compared with zero, so
// a play made before the mixer knew it still counts.
void AudioMixer::Follow(SoundSource& s, bool active, float gain, Log* log) {
  Seen& seen = seen_[&s];
  seen.update = updates_;
  const bool played = s.playCount() != seen.plays;
  const bool stopped = s.stopCount() != seen.stops;
  seen.plays = s.playCount();
  seen.stops = s.stopCount();

  // When both counters moved in one frame, `isPlaying` tells which came last: play then stop ends
  // here, stop then play starts the clip again below.
  if ((played || stopped) && !s.isPlaying()) {
    voices_.erase(&s);
  } else if (played) {
    const SoundClip* clip = Clip(s.clip);
    if (!bank_.Knows(s.clip) || (clip && clip->samples.empty())) {
      if (log && reportedMissing_.insert(s.clip).second)
        log->Write("Audio: no sound named '" + s.clip + "'; its sources stay silent");
      voices_.erase(&s);
      s.MarkFinished();
      return;
    }
    Voice& v = voices_[&s];
    // Clears the position and `finished` of a voice that was still sounding, so a replay begins at
    // the first sample.
    v = Voice{};
    v.clip = clip;
    if (!clip) v.waitingFor = s.clip;
  }

  auto it = voices_.find(&s);
  if (it == voices_.end()) return;
  Voice& v = it->second;
  if (!v.clip) v.clip = Clip(v.waitingFor);
  // The source is told here and not in `MixLocked`, which may run on the device's thread; the
  // source is touched only from `Update`.
  if (v.finished) {
    voices_.erase(it);
    s.MarkFinished();
    return;
  }
  v.volume = std::clamp(s.volume, 0.0f, 1.0f) * gain;
  v.loop = s.loop;
  v.paused = !active;
}

void AudioMixer::Update(Scene& scene, float realSeconds) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Every frame: the sources found are stamped with this update's number
  // (no list of them is made).
  ++updates_;
  const SoundLevels& levels = SoundLevels::Of(scene);
  for (const auto& owned : scene.objects()) {
    SceneObject& o = *owned;
    const bool active = o.shown() && !o.removed();
    for (const auto& part : o.parts())
      if (auto* s = dynamic_cast<SoundSource*>(part.get())) Follow(*s, active, levels.Gain(*s), scene.services().log);
  }
  // Sources that left the scene: forget them and stop their sounds.
  for (auto it = seen_.begin(); it != seen_.end();) {
    if (it->second.update == updates_) {
      ++it;
      continue;
    }
    // The source may be destroyed by now, so its pointer serves only as a key and is not followed.
    voices_.erase(it->first);
    it = seen_.erase(it);
  }
  if (!device_ && realSeconds > 0.0f) {
    // A long stall advances the sounds by one second at most: at 44.1 kHz a frame of 1/60 s mixes
    // 735 samples, one of 3 s mixes 44100.
    const int frames = static_cast<int>(std::lround(std::min(realSeconds, 1.0f) * SoundClip::kSampleRate));
    scratch_.resize(static_cast<std::size_t>(frames));
    // `mutex_` is already held and is not recursive, so calling `Mix` here would lock up.
    MixLocked(scratch_.data(), frames);
  }
}

void AudioMixer::Mix(std::int16_t* out, int frames) {
  std::lock_guard<std::mutex> lock(mutex_);
  MixLocked(out, frames);
}

void AudioMixer::MixLocked(std::int16_t* out, int frames) {
  const float master = std::clamp(masterVolume, 0.0f, 1.0f);
  for (int i = 0; i < frames; ++i) out[i] = 0;
  sum_.assign(static_cast<std::size_t>(frames), 0.0f);
  std::vector<float>& sum = sum_;
  for (auto& [source, v] : voices_) {
    if (v.paused || v.finished || !v.clip) continue;
    const auto& samples = v.clip->samples;
    const float gain = v.volume * master / 32768.0f;
    for (int i = 0; i < frames; ++i) {
      // The check comes before the read, so a loop goes on from its first sample within the same
      // buffer with no gap.
      if (v.position >= samples.size()) {
        if (!v.loop) {
          v.finished = true;
          break;
        }
        v.position = 0;
      }
      sum[static_cast<std::size_t>(i)] += static_cast<float>(samples[v.position++]) * gain;
    }
    // Catches a clip that ends exactly with the buffer: 1024 samples in 1024 frames never reach
    // the check above, and would otherwise be reported one buffer late.
    if (!v.loop && v.position >= samples.size()) v.finished = true;
  }
  for (int i = 0; i < frames; ++i) {
    // A soft knee keeps several loud sounds at once from cracking.
    const float x = sum[static_cast<std::size_t>(i)];
    // Sums below 0.7 pass unchanged and the rest bends towards 1: 1.0 gives 0.7 + 0.3 * tanh(1),
    // about 0.93, and 1.3 gives about 0.99.
    const float y = std::abs(x) < 0.7f ? x : std::copysign(0.7f + 0.3f * std::tanh((std::abs(x) - 0.7f) / 0.3f), x);
    out[i] = static_cast<std::int16_t>(std::lround(std::clamp(y, -1.0f, 1.0f) * 32767.0f));
  }
}

}  // namespace fc
