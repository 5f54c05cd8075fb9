/*
 * Describes each game sound as a handful of synth voices and looks the recipes up by name. A
 * recipe sizes a SynthTrack, adds tones and noise at times in seconds or beats, and lets Finish
 * scale the sum to a peak, so the amplitudes inside one recipe only matter relative to each other.
 * Table ties names to recipes; Names, Make and All all read it, so a new row reaches every one of
 * them.
 */
#include "platform/window/SoundSynth.h"

#include <functional>

#include "platform/window/SynthTrack.h"

namespace fc {

namespace {

using W = SynthTrack::Wave;
using Env = SynthTrack::Envelope;

// Peaks are fractions of full scale; music is held to about half the level of effects so that they
// stand out over it.
constexpr float kEffectPeak = 0.8f;
constexpr float kMusicPeak = 0.42f;

/// A struck bell: a tone with an inharmonic partial, ringing down.
void Chime(SynthTrack& t, double start, double hz, float amp, double ring = 0.35) {
  // Higher partials die sooner: with the default ring the time constants are 0.35, 0.175 and
  // 0.0875 s, which leaves the plain tone at the end.
  t.Tone(start, ring * 3.0, hz, hz, W::Sine, amp, {0.002, ring, 0.05});
  t.Tone(start, ring * 2.0, hz * 2.76, hz * 2.76, W::Sine, amp * 0.35, {0.002, ring * 0.5, 0.05});
  t.Tone(start, ring, hz * 5.4, hz * 5.4, W::Sine, amp * 0.12, {0.001, ring * 0.25, 0.03});
}

/// The crowd: a roar of filtered noise rising to `peakAt` and dying away.
void Crowd(SynthTrack& t, double start, double length, float amp, double peakAt) {
  // peakAt is the attack time. The decay already runs during the attack, so the loudest moment
  // falls at peakAt only while that is shorter than the decay.
  t.Noise(start, length, amp, 700.0, 1400.0, {peakAt, length * 0.6, length * 0.4}, 180.0);
  t.Noise(start + 0.05, length, amp * 0.5, 2500.0, 3000.0, {peakAt, length * 0.5, length * 0.4}, 900.0);
}

/// The crowd's "ooh": a low vowel of many voices sliding down.
void Ooh(SynthTrack& t, double start, double length, float amp) {
  // The amplitude is per voice, so the five together can come near five times amp. Each slides to
  // 0.82 of its pitch, the first from 185 to about 152 Hz.
  const double voices[] = {185.0, 197.0, 209.0, 223.0, 236.0};
  for (double hz : voices) t.Tone(start, length, hz, hz * 0.82, W::Triangle, amp, {0.18, 0.0, length * 0.5}, 5.0, 0.01);
  t.Noise(start, length, amp * 1.2, 600.0, 400.0, {0.15, 0.0, length * 0.5}, 150.0);
}

/// The stumps broken: a crack, then wooden clatter.
void WicketCrash(SynthTrack& t) {
  t.Noise(0.0, 0.25, 0.9f, 6000.0, 1500.0, {0.001, 0.05, 0.05});
  // Each pair is a start in seconds and a pitch in Hz; the uneven gaps keep the clicks from
  // sounding like a rhythm.
  const double clicks[][2] = {{0.0, 1300.0}, {0.05, 1700.0}, {0.11, 1100.0}, {0.19, 1500.0}, {0.26, 1250.0}};
  for (auto& c : clicks) t.Tone(c[0], 0.08, c[1], c[1] * 0.9, W::Triangle, 0.35f, {0.001, 0.018, 0.02});
}

SoundClip Bat() {
  SynthTrack t(0.22);
  t.Noise(0.0, 0.06, 0.7f, 3000.0, 800.0, {0.0005, 0.012, 0.02});
  t.Tone(0.0, 0.2, 240.0, 170.0, W::Sine, 0.9f, {0.001, 0.045, 0.03});
  t.Tone(0.0, 0.09, 830.0, 760.0, W::Triangle, 0.4f, {0.0005, 0.02, 0.02});
  return t.Finish(kEffectPeak, false);
}

SoundClip Dot() {
  SynthTrack t(0.3);
  t.Tone(0.0, 0.28, 95.0, 55.0, W::Sine, 1.0f, {0.002, 0.08, 0.05});
  t.Noise(0.0, 0.12, 0.5f, 500.0, 250.0, {0.001, 0.03, 0.04});
  return t.Finish(kEffectPeak * 0.8f, false);
}

// The notes start 0.09 s apart and the buffer leaves room for the last to ring. For "four", 4
// notes and 0.9 s of crowd give 0.36 + 0.9 + 0.9 = 2.16 s.
SoundClip Runs(std::initializer_list<int> notes, double crowdSeconds) {
  const double step = 0.09;
  SynthTrack t(static_cast<double>(notes.size()) * step + 0.9 + crowdSeconds);
  double at = 0.0;
  for (int midi : notes) {
    Chime(t, at, SynthTrack::MidiHz(midi), 0.5f);
    at += step;
  }
  // By now at is one step past the last note. For "four" it is 0.36, so the crowd lasts 1.26 s and
  // peaks about 0.44 s in.
  if (crowdSeconds > 0.0) Crowd(t, 0.05, at + crowdSeconds, 0.55f, (at + crowdSeconds) * 0.35);
  return t.Finish(kEffectPeak, false);
}

SoundClip Power() {
  SynthTrack t(1.3);
  const int notes[] = {67, 72, 76, 79};
  const double at[] = {0.0, 0.12, 0.24, 0.36};
  for (int i = 0; i < 4; ++i) {
    const double hz = SynthTrack::MidiHz(notes[i]);
    // Short notes outlast the 0.12 s step by 0.02 s, so they join up; the fourth is held.
    const double len = i == 3 ? 0.9 : 0.14;
    t.Tone(at[i], len, hz, hz, W::Saw, 0.35f, {0.01, 0.0, 0.08}, 5.5, i == 3 ? 0.008 : 0.0);
    // Detuned by 0.3 percent, so it beats slowly against the saw and thickens the sound.
    t.Tone(at[i], len, hz * 1.003, hz * 1.003, W::Square, 0.2f, {0.01, 0.0, 0.08});
  }
  // At 60 bpm a beat is a second, so the chord enters with the held note at 0.36 s and ends at
  // 1.26 s, inside the buffer.
  for (int midi : {60, 64, 67}) t.Note(60.0, 0.36, 0.9, midi, W::Saw, 0.15f, {0.02, 0.0, 0.3});
  return t.Finish(kEffectPeak, false);
}

SoundClip Wide() {
  SynthTrack t(0.75);
  // A referee's pea whistle: a high tone trilled by the pea.
  t.Tone(0.0, 0.7, 2900.0, 2800.0, W::Sine, 0.8f, {0.02, 0.0, 0.08}, 28.0, 0.035);
  t.Noise(0.0, 0.7, 0.12f, 6000.0, 6000.0, {0.02, 0.0, 0.08}, 3000.0);
  return t.Finish(kEffectPeak * 0.8f, false);
}

SoundClip Bumper() {
  SynthTrack t(0.7);
  // The wobble starts at 35 percent of the pitch, seven times a second, and fades with a 0.25 s
  // time constant while the pitch climbs.
  t.Tone(0.0, 0.68, 260.0, 330.0, W::Sine, 0.9f, {0.001, 0.22, 0.05}, 7.0, 0.35, 0.25);
  t.Tone(0.0, 0.05, 1200.0, 900.0, W::Triangle, 0.3f, {0.0005, 0.01, 0.02});
  return t.Finish(kEffectPeak, false);
}

SoundClip Wicket(bool bowled) {
  SynthTrack t(1.6);
  if (bowled) {
    WicketCrash(t);
  } else {
    t.Tone(0.0, 0.08, 420.0, 380.0, W::Sine, 0.6f, {0.001, 0.02, 0.02});  // the ball in the hands
  }
  Ooh(t, 0.08, 1.45, 0.16f);
  Crowd(t, 0.1, 1.4, 0.25f, 0.3);
  return t.Finish(kEffectPeak, false);
}

SoundClip Dropped() {
  SynthTrack t(1.0);
  t.Tone(0.0, 0.9, 440.0, 220.0, W::Triangle, 0.35f, {0.05, 0.0, 0.3}, 4.0, 0.01);
  Ooh(t, 0.0, 0.95, 0.12f);
  return t.Finish(kEffectPeak * 0.8f, false);
}

SoundClip Bowler() {
  SynthTrack t(0.55);
  // Two halves meet at 0.25 s with the same 3500 Hz cutoff, so the swell turns into the fall
  // without a jump in tone.
  t.Noise(0.0, 0.25, 0.9f, 400.0, 3500.0, {0.2, 0.0, 0.02}, 200.0);
  t.Noise(0.25, 0.28, 0.9f, 3500.0, 500.0, {0.005, 0.0, 0.25}, 200.0);
  return t.Finish(kEffectPeak * 0.7f, false);
}

SoundClip Plunger() {
  SynthTrack t(0.6);
  t.Tone(0.0, 0.55, 150.0, 620.0, W::Triangle, 0.8f, {0.002, 0.2, 0.05}, 18.0, 0.12, 0.2);
  t.Tone(0.0, 0.4, 1800.0, 1700.0, W::Sine, 0.2f, {0.001, 0.08, 0.05}, 9.0, 0.02);
  t.Noise(0.0, 0.04, 0.4f, 4000.0, 2000.0, {0.0005, 0.01, 0.01});
  return t.Finish(kEffectPeak, false);
}

// Start and length are in beats from the top of the loop, the pitch is a MIDI note number.
struct ScoreNote {
  double beat, beats;
  int midi;
};

SoundClip MenuMusic() {
  const double bpm = 96.0;
  // Four bars of four beats: 16 * 60 / 96 = 10 s. Voices are cut at the buffer's end, so notes
  // must finish by beat 16 for the loop to close; the last tune note ends at 15.8.
  SynthTrack t(16.0 * 60.0 / bpm);
  // I - vi - IV - V, a bar each, under a gentle pentatonic tune.
  const int chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
  for (int bar = 0; bar < 4; ++bar) {
    for (int midi : chords[bar]) t.Note(bpm, bar * 4.0, 3.9, midi, W::Triangle, 0.12f, {0.12, 0.0, 0.5});
    // The bass is the chord's first note an octave down, struck on the first and third beat of the
    // bar.
    t.Note(bpm, bar * 4.0, 1.9, chords[bar][0] - 12, W::Sine, 0.35f, {0.01, 0.9, 0.2});
    t.Note(bpm, bar * 4.0 + 2.0, 1.9, chords[bar][0] - 12, W::Sine, 0.3f, {0.01, 0.9, 0.2});
  }
  const ScoreNote tune[] = {{0, 1, 76},  {1, 1, 79},  {2, 1.5, 81}, {3.5, 0.5, 79}, {4, 1, 76},
                            {5, 1, 74},  {6, 2, 72},  {8, 1, 72},   {9, 1, 74},     {10, 1, 76},
                            {11, 1, 79}, {12, 1, 74}, {13, 1, 71},  {14, 1.8, 74}};
  for (auto& n : tune) t.Note(bpm, n.beat, n.beats, n.midi, W::Sine, 0.3f, {0.01, 0.6, 0.12});
  return t.Finish(kMusicPeak, true);
}

SoundClip GameMusic() {
  const double bpm = 132.0;
  const double beat = 60.0 / bpm;
  // Exactly 16 beats, about 7.27 s, so the beat carries on evenly when the loop restarts.
  SynthTrack t(16.0 * beat);
  const int roots[4] = {45, 41, 48, 43};  // Am F C G
  for (int b = 0; b < 16; ++b) {
    const double at = b * beat;
    t.Tone(at, 0.22, 120.0, 45.0, W::Sine, 0.7f, {0.001, 0.07, 0.03});                     // kick
    t.Noise(at + beat * 0.5, 0.06, 0.18f, 9000.0, 9000.0, {0.001, 0.015, 0.02}, 5000.0);   // hat
    // Beats count from 0, so this is the third beat of each bar: 2, 6, 10 and 14.
    if (b % 4 == 2) t.Noise(at, 0.16, 0.35f, 3500.0, 2500.0, {0.001, 0.05, 0.04}, 600.0);  // snare
    const int root = roots[b / 4];
    t.Note(bpm, b, 0.45, root, W::Saw, 0.3f, {0.005, 0.15, 0.04});
    t.Note(bpm, b + 0.5, 0.45, root + 12, W::Saw, 0.22f, {0.005, 0.12, 0.04});
  }
  const int arp[4][4] = {{69, 72, 76, 72}, {65, 69, 72, 69}, {67, 72, 76, 79}, {67, 71, 74, 71}};
  // Two notes a beat walk through the bar's four pitches twice. For b = 5 and k = 1 the bar is 1
  // and the index (10 + 1) % 4 = 3, so note 69 sounds an octave up as 81.
  for (int b = 0; b < 16; ++b)
    for (int k = 0; k < 2; ++k)
      t.Note(bpm, b + k * 0.5, 0.4, arp[b / 4][(b * 2 + k) % 4] + 12, W::Square, 0.09f, {0.004, 0.12, 0.05});
  return t.Finish(kMusicPeak, true);
}

struct ClipRow {
  const char* name;
  std::function<SoundClip()> make;
};

// Built on the first call and constant afterwards, so the worker and other threads can read it
// together. The names are lookup keys; SoundBank also spells out "menu_music" to put it first.
const std::vector<ClipRow>& Table() {
  static const std::vector<ClipRow> rows = {
      {"bat", Bat},
      {"one", [] { return Runs({79}, 0.0); }},
      {"two",
       [] {
         return Runs({76, 81}, 0.0);
       }},
      {"four",
       [] {
         return Runs({72, 76, 79, 84}, 0.9);
       }},
      {"six",
       [] {
         return Runs({72, 76, 79, 84, 88, 91}, 1.5);
       }},
      {"power", Power},
      {"dot", Dot},
      {"wide", Wide},
      {"bumper", Bumper},
      {"catch", [] { return Wicket(false); }},
      {"bowled", [] { return Wicket(true); }},
      {"dropped", Dropped},
      {"bowler", Bowler},
      {"plunger", Plunger},
      {"menu_music", MenuMusic},
      {"game_music", GameMusic},
  };
  return rows;
}

}  // namespace

std::vector<std::string> SoundSynth::Names() {
  std::vector<std::string> out;
  for (const ClipRow& r : Table()) out.emplace_back(r.name);
  return out;
}

// Synthesises afresh on each call, so a caller that needs the clip again should keep it.
SoundClip SoundSynth::Make(const std::string& name) {
  for (const ClipRow& r : Table())
    if (name == r.name) return r.make();
  return {};
}

// The first call makes the whole table before it returns, and other threads calling meanwhile wait
// for it.
const std::map<std::string, SoundClip>& SoundSynth::All() {
  static const std::map<std::string, SoundClip> all = [] {
    std::map<std::string, SoundClip> out;
    for (const ClipRow& r : Table()) out.emplace(r.name, r.make());
    return out;
  }();
  return all;
}

}  // namespace fc
