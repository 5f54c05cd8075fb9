#pragma once

#include "engine/Part.h"

namespace fc {

/// Where the sound is heard from; exactly one should be enabled.
class Listener : public Part {
 public:
  bool enabled = true;
};

}  // namespace fc
