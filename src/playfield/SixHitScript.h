#pragma once

#include "engine/Behaviour.h"

namespace fc {

/// Marks the six-hit object of the table; it has no behaviour of its own.
class SixHitScript : public Behaviour {};

}  // namespace fc
