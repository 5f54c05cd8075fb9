/*
 * Passes the object owning the entering shape to WicketContact as caught.
 */
#include "playfield/CatchScript.h"

#include "engine/Shape.h"

namespace fc {

void CatchScript::OnSensorEnter(const Shape& other) {
  WicketContact(other.object(), "caught", wicket, ball, FloatingTextCaughtTemplate, howout);
}

}  // namespace fc
