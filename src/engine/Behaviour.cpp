#include "engine/Behaviour.h"

#include "engine/Scene.h"

namespace fc {

void Behaviour::Invoke(std::function<void()> fn, float seconds) { scene().Invoke(this, std::move(fn), seconds); }
void Behaviour::CancelInvoke() { scene().CancelInvoke(this); }
void Behaviour::StartRoutine(Routine routine) { scene().StartRoutine(&gameObject(), std::move(routine)); }

}  // namespace fc
