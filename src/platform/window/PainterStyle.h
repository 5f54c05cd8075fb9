#pragma once

// Small helpers the widget painter's source files share. Not for use
// outside the window's painting.

#include <string>

#include <imgui.h>

#include "engine/Ui.h"
#include "platform/window/UiLayout.h"

namespace fc::painter_detail {

/// A style key of the widget ("" when unset).
inline std::string StyleOf(const Widget& w, const char* key) { return UiLayout::Get(w.style, key); }

inline ImU32 U32(const ImVec4& c) { return ImGui::ColorConvertFloat4ToU32(c); }

}  // namespace fc::painter_detail
