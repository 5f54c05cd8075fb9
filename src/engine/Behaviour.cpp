/*
 * Hands a behaviour's delayed calls and routines to its scene, with delayed calls kept per
 * behaviour and routines per object.
 */
#include "engine/Behaviour.h"

#include "engine/Scene.h"

namespace fc {

void Behaviour::CallLater(float seconds, std::function<void()> fn) { scene().CallLater(this, seconds, std::move(fn)); }
void Behaviour::CancelCallsLater() { scene().CancelCallsLater(this); }
void Behaviour::SetEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  // Without an object there is no scene to tell yet, so only the flag changes.
  if (attached()) scene().BehavioursChanged();
}
void Behaviour::StartRoutine(Routine routine) { scene().StartRoutine(&object(), std::move(routine)); }

}  // namespace fc
