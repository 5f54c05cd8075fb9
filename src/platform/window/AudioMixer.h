#pragma once

#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/window/SoundBank.h"

namespace fc {

class SoundSource;
class Log;
class Scene;

/// Plays the scene's audio sources. Every frame `Update` looks at each
/// `SoundSource` of the scene: a grown `playCount()` (re)starts its clip
/// from the beginning, a grown `stopCount()` stops it; `loop` and `volume`
/// are followed while it sounds; a one-shot clip that has run out is marked
/// finished on its source. The player's effects level and mute
/// (`SoundLevels`) apply on top of each source's volume. Only sources on active objects sound (a hidden
/// object's sound holds its place and goes on when it is shown again); a
/// removed object's sound stops.
///
/// The clips come from a `SoundBank`, made on a worker thread that
/// `StartMakingClips` starts (the window does once its first frame is
/// shown). A source played before its clip is made waits, silent and not
/// advancing, and starts from the top when the clip is there. Mixing happens
/// on the audio device's thread (`Mix`); without a device the mixer runs
/// silently, still advancing the sounds with the frame time so sources
/// finish as they would.
class AudioMixer {
 public:
  AudioMixer();
  ~AudioMixer();
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  /// Opens the default audio device (mono, 16 bits, 44.1 kHz). When none
  /// opens, writes one line to `log` and stays silent; returns false.
  bool OpenDevice(Log* log);
  void CloseDevice();
  bool deviceOpen() const { return device_ != 0; }

  /// Follows the scene's sources; `realSeconds` advances the sounds when
  /// there is no device. Call once a frame on the game thread.
  void Update(Scene& scene, float realSeconds);
  /// Mixes the next `frames` samples into `out` (mono, 16 bits).
  void Mix(std::int16_t* out, int frames);

  /// Starts making the clips on the worker thread; returns at once.
  void StartMakingClips() { bank_.Start(); }
  /// Makes every clip now and returns when they are all there.
  void WaitForClips() { bank_.WaitForAll(); }

  /// Sounds playing now (paused ones of hidden objects included).
  std::size_t voiceCount() const;
  /// The clip of that name once it is made; null before and for unknown names.
  const SoundClip* Clip(const std::string& name) const;

  /// Overall level, 0..1, applied on top of every source's volume.
  float masterVolume = 0.8f;

 private:
  struct Voice {
    const SoundClip* clip = nullptr;  ///< null while its clip is still being made
    std::string waitingFor;
    std::size_t position = 0;
    float volume = 1.0f;
    bool loop = false;
    bool paused = false;
    bool finished = false;
  };
  struct Seen {
    long plays = 0;
    long stops = 0;
    std::uint64_t update = 0;  ///< the last `Update` that found the source in the scene
  };
  void MixLocked(std::int16_t* out, int frames);
  /// `gain`: the player's level and mute for this source (`SoundLevels`).
  void Follow(SoundSource& s, bool active, float gain, Log* log);

  SoundBank bank_;
  std::unordered_map<const SoundSource*, Seen> seen_;
  std::uint64_t updates_ = 0;                             ///< `Update`s so far
  std::unordered_map<const SoundSource*, Voice> voices_;  // guarded by mutex_
  std::set<std::string> reportedMissing_;
  mutable std::mutex mutex_;
  std::uint32_t device_ = 0;
  std::vector<std::int16_t> scratch_;
  std::vector<float> sum_;  // guarded by mutex_
};

}  // namespace fc
