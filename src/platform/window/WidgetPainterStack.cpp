// The widget painter's stacks (children that take turns in one room) and
// the marks the screens place beside the widgets.
#include <algorithm>

#include <imgui.h>
#include <imgui_internal.h>

#include "platform/window/WidgetPainter.h"

namespace fc {

void WidgetPainter::Stack(const Widget& panel, const std::vector<Widget*>& children) {
  // One room for them all, as tall as the tallest, shown or not: what
  // follows stays put whichever of them shows, or none.
  // What shows is laid out first: a greyed item over it before would keep
  // the pointer from it.
  const ImVec2 start = ImGui::GetCursorScreenPos();
  float bottom = start.y;
  for (const bool shown : {true, false})
    for (Widget* c : children) {
      if (c->shown != shown) continue;
      ImGui::SetCursorScreenPos(start);
      ImGui::BeginGroup();
      if (shown)
        Draw(*c);
      else
        Unseen(*c);
      ImGui::EndGroup();
      bottom = std::max(bottom, ImGui::GetItemRectMax().y);
    }
  ImGui::SetCursorScreenPos(start);
  const float width = ImGui::GetContentRegionAvail().x;
  ImGui::Dummy(ImVec2(0.0f, bottom - start.y));
  // While none of them shows, the room says why (the stack's own text).
  const bool noneShown = std::none_of(children.begin(), children.end(), [](const Widget* c) { return c->shown; });
  if (noneShown && !panel.text.empty() && !unseen_) {
    const ImVec2 size = ImGui::CalcTextSize(panel.text.c_str());
    const ImVec2 at(start.x + std::max(0.0f, (width - size.x) * 0.5f),
                    start.y + std::max(0.0f, (bottom - start.y - size.y) * 0.5f));
    ImVec4 colour = ImGui::GetStyleColorVec4(ImGuiCol_Text);
    colour.w *= 0.7f;
    ImGui::GetWindowDrawList()->AddText(at, ImGui::ColorConvertFloat4ToU32(colour), panel.text.c_str());
  }
}

void WidgetPainter::PlaceMark(const std::string& id, glm::vec2 min, glm::vec2 max, const std::string& shows) {
  Area& place = placed_[id];
  place.min = min;
  place.max = max;
  place.text = shows;
  place.drawn = true;
}

void WidgetPainter::Unseen(Widget& w) {
  // Drawn into a channel of its own, greyed (so nothing takes a click or
  // the focus), then dropped: only the room it took is left.
  ImDrawList* dl = ImGui::GetWindowDrawList();
  ImDrawListSplitter splitter;
  splitter.Split(dl, 2);
  splitter.SetCurrentChannel(dl, 1);
  const bool outer = unseen_;
  unseen_ = true;
  ImGui::BeginDisabled();
  Draw(w);
  ImGui::EndDisabled();
  unseen_ = outer;
  splitter.SetCurrentChannel(dl, 0);
  ImDrawChannel& dropped = splitter._Channels[1];
  dropped._CmdBuffer.resize(0);
  dropped._IdxBuffer.resize(0);
  splitter.Merge(dl);
}

}  // namespace fc
