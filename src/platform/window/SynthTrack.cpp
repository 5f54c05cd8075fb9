/*
 * Adds oscillator and filtered noise voices into one float buffer and turns the sum into a 16-bit
 * clip. Tone and Noise find their sample range with Span, shape each sample with Level and add to
 * what is there, so voices may overlap and the sum may pass 1 until Finish scales it. The noise
 * state runs on from voice to voice, so the order of Noise calls is part of the sound.
 */
#include "platform/window/SynthTrack.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace fc {

namespace {

constexpr double kRate = SoundClip::kSampleRate;
constexpr double kTwoPi = glm::two_pi<double>();

double Oscillate(SynthTrack::Wave w, double phase) {
  // Only the fraction of a cycle counts. The triangle runs from -1 at 0 through 0 at 0.25 to 1 at
  // 0.5; square and saw stay within 0.7.
  const double p = phase - std::floor(phase);
  switch (w) {
    case SynthTrack::Wave::Sine: return std::sin(kTwoPi * p);
    case SynthTrack::Wave::Triangle: return 1.0 - 4.0 * std::abs(p - 0.5);
    case SynthTrack::Wave::Square: return p < 0.5 ? 0.7 : -0.7;
    case SynthTrack::Wave::Saw: return 0.7 * (2.0 * p - 1.0);
  }
  return 0.0;
}

/// The sample range [first, last) a voice covers, cut to the buffer.
void Span(double start, double length, std::size_t size, std::size_t& first, std::size_t& last) {
  // Clamped at zero before the cast, as a negative double has no defined value as std::size_t. A
  // voice starting past the end gets first == last and adds nothing.
  const double a = std::max(0.0, start * kRate), b = std::max(0.0, (start + length) * kRate);
  first = std::min(size, static_cast<std::size_t>(a));
  last = std::min(size, static_cast<std::size_t>(b));
}

}  // namespace

SynthTrack::SynthTrack(double seconds, std::uint32_t seed)
    : s_(static_cast<std::size_t>(std::max(0.0, std::round(seconds * kRate))), 0.0f), seed_(seed) {}

// Note 69 is 440 Hz and 12 notes double it, so 81 gives 880 Hz.
double SynthTrack::MidiHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

float SynthTrack::Level(const Envelope& env, double t, double length) const {
  double a = env.attack > 0.0 ? std::min(1.0, t / env.attack) : 1.0;
  // Decay counts from the voice's start, not from the end of the attack. With attack 0.1 and decay
  // 0.2, t = 0.05 gives 0.5 * exp(-0.25), about 0.39.
  if (env.decay > 0.0) a *= std::exp(-t / env.decay);
  const double left = length - t;
  if (env.release > 0.0 && left < env.release) a *= std::max(0.0, left / env.release);
  return static_cast<float>(a);
}

float SynthTrack::NextNoise() {
  seed_ = seed_ * 1664525u + 1013904223u;  // a small LCG: the same noise on every run
  // The top 24 bits fit a float exactly and map to -1 up to just below 1.
  return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
}

void SynthTrack::Tone(double start, double length, double f0, double f1, Wave wave, float amp, Envelope env,
                      double vibratoHz, double vibratoDepth, double vibratoDecay) {
  std::size_t first, last;
  Span(start, length, s_.size(), first, last);
  double phase = 0.0;
  for (std::size_t i = first; i < last; ++i) {
    const double t = static_cast<double>(i) / kRate - start;
    const double along = length > 0.0 ? t / length : 0.0;
    // A ratio needs both ends above zero, else the glide is linear. Halfway from 100 to 400 Hz is
    // 200 this way, 250 linearly.
    double f = (f0 > 0.0 && f1 > 0.0) ? f0 * std::pow(f1 / f0, along) : f0 + (f1 - f0) * along;
    if (vibratoDepth != 0.0) {
      const double fade = vibratoDecay > 0.0 ? std::exp(-t / vibratoDecay) : 1.0;
      f *= 1.0 + vibratoDepth * fade * std::sin(kTwoPi * vibratoHz * t);
    }
    // Summing the phase keeps the wave unbroken while the pitch moves; computing it as f * t would
    // jump.
    phase += f / kRate;
    s_[i] += amp * Level(env, t, length) * static_cast<float>(Oscillate(wave, phase));
  }
}

void SynthTrack::Noise(double start, double length, float amp, double c0, double c1, Envelope env, double highPass) {
  std::size_t first, last;
  Span(start, length, s_.size(), first, last);
  float low = 0.0f, rumble = 0.0f;
  const float hpAlpha = highPass > 0.0 ? static_cast<float>(1.0 - std::exp(-kTwoPi * highPass / kRate)) : 0.0f;
  for (std::size_t i = first; i < last; ++i) {
    const double t = static_cast<double>(i) / kRate - start;
    const double along = length > 0.0 ? t / length : 0.0;
    const double cutoff = c0 + (c1 - c0) * along;
    // One-pole low-pass coefficient: a 1000 Hz cutoff gives about 0.13 of the remaining distance
    // per sample.
    const float alpha = static_cast<float>(1.0 - std::exp(-kTwoPi * cutoff / kRate));
    low += alpha * (NextNoise() - low);
    rumble += hpAlpha * (low - rumble);
    // The high-pass is the signal minus its own slower average.
    const float v = highPass > 0.0 ? low - rumble : low;
    s_[i] += amp * Level(env, t, length) * v;
  }
}

void SynthTrack::Note(double bpm, double beat, double beats, int midi, Wave wave, float amp, Envelope env) {
  const double beatSeconds = 60.0 / bpm;
  const double f = MidiHz(midi);
  Tone(beat * beatSeconds, beats * beatSeconds, f, f, wave, amp, env);
}

SoundClip SynthTrack::Finish(float peak, bool music) const {
  SoundClip clip;
  clip.music = music;
  float loudest = 0.0f;
  for (float v : s_) loudest = std::max(loudest, std::abs(v));
  // A silent buffer gets gain 0 instead of a division by zero.
  const float gain = loudest > 0.0f ? peak / loudest : 0.0f;
  // 88 samples at each end, or half of a very short buffer so the two ramps never overlap. With a
  // fade of 0 neither division below is reached.
  const std::size_t fade = std::min<std::size_t>(s_.size() / 2, static_cast<std::size_t>(kRate * 0.002));
  clip.samples.resize(s_.size());
  for (std::size_t i = 0; i < s_.size(); ++i) {
    float v = s_[i] * gain;
    if (i < fade) v *= static_cast<float>(i) / static_cast<float>(fade);
    if (s_.size() - 1 - i < fade) v *= static_cast<float>(s_.size() - 1 - i) / static_cast<float>(fade);
    clip.samples[i] = static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
  }
  return clip;
}

}  // namespace fc
