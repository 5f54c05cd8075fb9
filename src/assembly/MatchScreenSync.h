#pragma once

#include "engine/Behaviour.h"

namespace fc {

class SoundSource;
class GameMusic;

/// Scene glue for the match screen: keeps the pause, resume and leave
/// buttons in step with the pause state (Escape pauses too), and plays the
/// game music while an innings is being played, at the player's music
/// level.
class MatchScreenSync : public Behaviour {
 public:
  SoundSource* gameMusic = nullptr;  ///< the match's music; may be null
  const GameMusic* music = nullptr;  ///< the player's music level; may be null
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  bool musicOn_ = false;
};

}  // namespace fc
