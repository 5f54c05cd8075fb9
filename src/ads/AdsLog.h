#pragma once

#include <string>

#include "engine/AdTypes.h"
#include "engine/Scene.h"

namespace fc {

/// Writes one line of the ad code: the SDK's bracketed tag, a space, `text`.
inline void LogTagged(Scene& scene, const std::string& text) { scene.Log(std::string(kAdsLogTag) + " " + text); }

}  // namespace fc
