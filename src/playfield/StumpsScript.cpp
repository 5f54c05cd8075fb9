#include "playfield/StumpsScript.h"

#include "engine/Collider.h"

namespace fc {

void StumpsScript::OnTriggerEnter(const Collider& other) {
  WicketContact(other.gameObject(), wicket, ball, FlashingTextBowledTemplate, howout);
}

}  // namespace fc
