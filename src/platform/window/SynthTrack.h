#pragma once

#include <cstdint>
#include <vector>

#include "platform/window/SoundSynth.h"

namespace fc {

/// Loudness over a voice's life: a linear rise over `attack`, an
/// exponential fall with time constant `decay` (0: none) and a linear fade
/// over the last `release` seconds.
struct SynthEnvelope {
  double attack = 0.004;
  double decay = 0.0;
  double release = 0.02;
};

/// A float buffer that synth voices are added into, then finished as a
/// 16-bit clip. Times are seconds from the start of the buffer; voices
/// past its end are cut off.
class SynthTrack {
 public:
  enum class Wave { Sine, Triangle, Square, Saw };
  using Envelope = SynthEnvelope;

  explicit SynthTrack(double seconds, std::uint32_t seed = 12345u);

  /// A tone from `start` for `length` seconds, gliding (exponentially) from
  /// `f0` to `f1` Hz, with an optional vibrato of `vibratoDepth` (a fraction
  /// of the pitch) at `vibratoHz`, which dies away with time constant
  /// `vibratoDecay` (0: keeps going).
  void Tone(double start, double length, double f0, double f1, Wave wave, float amp, Envelope env = {},
            double vibratoHz = 0.0, double vibratoDepth = 0.0, double vibratoDecay = 0.0);
  /// Noise through a low-pass whose cutoff glides from `c0` to `c1` Hz;
  /// `highPass` (Hz, 0: off) takes the rumble out.
  void Noise(double start, double length, float amp, double c0, double c1, Envelope env = {}, double highPass = 0.0);
  /// A note of a tune: `beat` and `beats` at `bpm`, a MIDI note number.
  void Note(double bpm, double beat, double beats, int midi, Wave wave, float amp, Envelope env = {});

  static double MidiHz(int midi);
  double seconds() const { return static_cast<double>(s_.size()) / SoundClip::kSampleRate; }

  /// Scales the buffer so its loudest sample reaches `peak` (of full scale),
  /// fades the first and last milliseconds so it starts and ends silent, and
  /// converts it to 16 bits.
  SoundClip Finish(float peak, bool music) const;

 private:
  float Level(const Envelope& env, double t, double length) const;
  float NextNoise();

  std::vector<float> s_;
  std::uint32_t seed_;
};

}  // namespace fc
