#pragma once

#include "engine/Behaviour.h"
#include "playfield/BowlerContact.h"

namespace fc {

/// The plunger: hold the down arrow to charge, release to fire the ball
/// resting on it. A new touch starts the charge at 0; a launch keeps it, so
/// a ball that stays after a weak launch charges on from there. While the
/// game is stopped the plunger neither charges nor fires.
class PlungerBowlScript : public Behaviour {
 public:
  float power = 0.0f;              ///< the charge so far; the launch impulse
  float maxPower = 2.0f;           ///< charging stops once past this
  float powerCountPerTick = 1.0f;  ///< charge per second of held key

  void OnContactBegin(const Contact& contact) override;
  void OnContactEnd(const Contact& contact) override;
  void OnFrame() override;

  bool ballReady() const { return ballReady_; }

 private:
  BowlerContact contact_;
  bool ballReady_ = false;
};

}  // namespace fc
