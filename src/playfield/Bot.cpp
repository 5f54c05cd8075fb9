#include "playfield/Bot.h"

#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace fc {

void Bot::Start() { audio_ = gameObject().GetComponent<AudioSource>(); }

void Bot::OnCollisionEnter(const Collision& contact) {
  ballReady_ = true;
  powerAI = scene().random().Range(0.0f, maxPowerAI);
  contact_ = BowlerContact::From(contact);
  if (audio_) audio_->Play();
}

void Bot::OnCollisionExit(const Collision&) {
  ballReady_ = false;
  contact_.ball = nullptr;
}

void Bot::Update() {
  if (!ballReady_ || scene().time().timeScale == 0.0f) return;
  Random& r = scene().random();
  powerAI = r.Range(0.5f, 1.0f);
  powerCountPerTickAI = r.Range(0.25f, 0.5f);
  contact_.Launch(powerAI);
  if (audio_) audio_->Play();
}

}  // namespace fc
