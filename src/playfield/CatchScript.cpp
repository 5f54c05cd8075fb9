#include "playfield/CatchScript.h"

#include "engine/Collider.h"

namespace fc {

void CatchScript::OnTriggerEnter(const Collider& other) {
  WicketContact(other.gameObject(), wicket, ball, FloatingTextCaughtTemplate, howout);
}

}  // namespace fc
