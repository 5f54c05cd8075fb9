#pragma once

#include "engine/Behaviour.h"

namespace fc {

class AudioSource;

/// Scene glue for the match screen: keeps the pause, resume and leave
/// buttons in step with the pause state (Escape pauses too), and plays the
/// game music while an innings is being played.
class MatchScreenSync : public Behaviour {
 public:
  AudioSource* gameMusic = nullptr;  ///< the match's music; may be null
  void Update() override;

 private:
  bool musicOn_ = false;
};

}  // namespace fc
