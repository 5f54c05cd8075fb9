/*
 * Kicks a touching ball: contact begin stores the ball and arms the kick, OnFrame launches it
 * while the clock runs, and contact end disarms it.
 */
#include "playfield/Bot.h"

#include "engine/SoundSource.h"
#include "engine/SceneObject.h"
#include "engine/Scene.h"

namespace fc {

void Bot::OnFirstFrame() { audio_ = object().Find<SoundSource>(); }

void Bot::OnContactBegin(const Contact& contact) {
  ballReady_ = true;
  powerAI = scene().random().Range(0.0f, maxPowerAI);
  contact_ = BowlerContact::From(contact);
  if (audio_) audio_->Play();
}

void Bot::OnContactEnd(const Contact&) {
  ballReady_ = false;
  contact_.ball = nullptr;
}

void Bot::OnFrame() {
  if (!ballReady_ || scene().clock().scale == 0.0f) return;
  Random& r = scene().random();
  powerAI = r.Range(0.5f, 1.0f);
  // This draw also advances the scene's shared random source; dropping it would shift later draws.
  powerCountPerTickAI = r.Range(0.25f, 0.5f);
  contact_.Launch(powerAI);
  if (audio_) audio_->Play();
}

}  // namespace fc
