#pragma once

#include "engine/Component.h"

namespace fc {

/// Where the sound is heard from; exactly one should be enabled.
class AudioListener : public Component {
 public:
  bool enabled = true;
};

}  // namespace fc
