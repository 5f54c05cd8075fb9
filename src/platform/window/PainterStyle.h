#pragma once

// Small helpers the widget painter's source files share. Not for use
// outside the window's painting.

#include <imgui.h>

namespace fc::painter_detail {

inline ImU32 U32(const ImVec4& c) { return ImGui::ColorConvertFloat4ToU32(c); }

}  // namespace fc::painter_detail
