#pragma once

#include <string>

#include "engine/Behaviour.h"

namespace fc {

class SoundSource;
class GameMusic;

/// Scene glue that shows the state behind a few screens, which no
/// operation of the display facade writes: which music is on and at what
/// level on the settings screen (the active one of the two music buttons
/// stands out), and the innings' final total and balls on the game-over
/// screen.
class ScreenStatus : public Behaviour {
 public:
  const SoundSource* menuMusic = nullptr;  ///< the music the two buttons start and stop; may be null
  const GameMusic* music = nullptr;        ///< the player's music level; may be null
  void OnFrame() override;

 private:
  struct Final {
    int score = -1, wickets = -1, balls = -1;
    bool operator==(const Final&) const = default;
  };
  Final shownFinal_;        ///< the figures the game-over total shows
  std::string shownMusic_;  ///< the music and mute state shown
};

}  // namespace fc
