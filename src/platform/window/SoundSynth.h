#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace fc {

/// A sound: mono, 16-bit, `kSampleRate` samples a second.
struct SoundClip {
  static constexpr int kSampleRate = 44100;
  std::vector<std::int16_t> samples;
  bool music = false;  ///< written to loop seamlessly

  double seconds() const { return static_cast<double>(samples.size()) / kSampleRate; }
};

/// Makes every sound of the game from simple synth voices at start-up, so
/// the game ships no recorded audio. One row of the table a clip:
///
///   bat (wooden knock), one, two (chimes), four, six (rising chimes and a
///   crowd swell), power (fanfare), dot (dull thud), wide (whistle), bumper
///   (boing), catch, bowled (wicket crash and the crowd's "ooh"), dropped
///   (a groan), bowler (whoosh), plunger (spring), menu_music, game_music
///   (short loops).
///
/// The result is the same on every run (the noise is seeded).
class SoundSynth {
 public:
  /// Names of every clip, in the table's order.
  static std::vector<std::string> Names();
  /// One clip by name; an empty clip for a name the table does not have.
  static SoundClip Make(const std::string& name);
  /// Every clip of the table, made once for the whole run.
  static const std::map<std::string, SoundClip>& All();
};

}  // namespace fc
