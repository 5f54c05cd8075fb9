#pragma once

#include "engine/Behaviour.h"
#include "playfield/BowlerContact.h"

namespace fc {

class SoundSource;

/// The automatic bowler: kicks a ball that touches it in every frame of the
/// touch, with a power drawn afresh in [0.5, 1] each frame, restarting its
/// sound each time.
///
/// While the game is stopped (time scale 0: pause, innings end, a question)
/// it does not kick: physics is not running, so the kicks would pile up on
/// the ball's velocity and fire it off at many times the speed on resume.
class Bot : public Behaviour {
 public:
  float powerAI = 0.0f;              ///< power of this frame's kick
  float maxPowerAI = 1.0f;           ///< bound of the power drawn on arrival
  float powerCountPerTickAI = 0.5f;  ///< redrawn every frame; no effect

  void OnFirstFrame() override;
  void OnContactBegin(const Contact& contact) override;
  void OnContactEnd(const Contact& contact) override;
  void OnFrame() override;

  bool ballReady() const { return ballReady_; }

 private:
  SoundSource* audio_ = nullptr;
  BowlerContact contact_;
  bool ballReady_ = false;
};

}  // namespace fc
