#include "playfield/StumpsScript.h"

#include "engine/Shape.h"

namespace fc {

void StumpsScript::OnSensorEnter(const Shape& other) {
  WicketContact(other.object(), "bowled", wicket, ball, FlashingTextBowledTemplate, howout);
}

}  // namespace fc
