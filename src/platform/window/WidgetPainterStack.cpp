// The widget painter's stacks (children that take turns in one room) and
// the marks the screens place beside the widgets.
#include <algorithm>

#include <imgui.h>
#include <imgui_internal.h>

#include "platform/window/WidgetPainter.h"

namespace fc {

void WidgetPainter::Stack(const std::vector<Widget*>& children) {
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
  ImGui::Dummy(ImVec2(0.0f, bottom - start.y));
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
