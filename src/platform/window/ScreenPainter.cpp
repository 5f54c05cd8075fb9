#include "platform/window/ScreenPainter.h"

#include <imgui.h>
#include <imgui_internal.h>

#include "engine/Ui.h"
#include "platform/window/UiLayout.h"
#include "platform/window/UiTheme.h"

namespace fc {

namespace {

constexpr ImGuiWindowFlags kScreenFlags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                          ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse |
                                          ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus |
                                          ImGuiWindowFlags_NoFocusOnAppearing;

ImU32 U32(const ImVec4& c) { return ImGui::ColorConvertFloat4ToU32(c); }

/// The outfield behind a full screen: mown bands and a darker rim.
void Outfield(ImDrawList& dl, glm::vec2 display) {
  const int bands = 9;
  const float h = display.y / static_cast<float>(bands);
  for (int i = 0; i < bands; ++i) {
    const ImVec4 c = i % 2 ? UiTheme::OutfieldLight() : UiTheme::Outfield();
    dl.AddRectFilled(ImVec2(0.0f, h * static_cast<float>(i)), ImVec2(display.x, h * static_cast<float>(i + 1)), U32(c));
  }
  const ImU32 dark = U32(ImVec4(0.0f, 0.05f, 0.02f, 0.55f)), clear = U32(ImVec4(0.0f, 0.05f, 0.02f, 0.0f));
  const float rim = display.y * 0.18f;
  dl.AddRectFilledMultiColor(ImVec2(0, 0), ImVec2(display.x, rim), dark, dark, clear, clear);
  dl.AddRectFilledMultiColor(ImVec2(0, display.y - rim), ImVec2(display.x, display.y), clear, clear, dark, dark);
}

}  // namespace

bool ScreenPainter::IsOverUi(glm::vec2 p) const {
  for (const auto& a : lastAreas_)
    if (p.x >= a.min.x && p.y >= a.min.y && p.x <= a.max.x && p.y <= a.max.y) return true;
  return false;
}

void ScreenPainter::Draw(UiModel& ui, glm::vec2 display) {
  widgets_.BeginFrame(ui);
  std::vector<Widget*> screens;
  Widget* modal = nullptr;
  for (auto& w : ui.all()) {
    if (!w->parent().empty() || w->kind() != WidgetKind::Panel || !w->shown) continue;
    if (UiLayout::Get(w->style, "modal") == "1") modal = w.get();
    screens.push_back(w.get());
  }
  for (Widget* s : screens)
    if (s != modal) Screen(*s, display, modal == nullptr);
  if (modal) {
    Dimmer(display);
    widgets_.AddArea({0.0f, 0.0f}, display);
    Screen(*modal, display, true);
  }
  widgets_.EndFrame(ui);
  lastAreas_ = widgets_.areas();
  lastPlaced_ = widgets_.placed();
}

const WidgetPainter::Area* ScreenPainter::WhereIs(const std::string& id) const {
  auto it = lastPlaced_.find(id);
  return it == lastPlaced_.end() ? nullptr : &it->second;
}

void ScreenPainter::Dimmer(glm::vec2 display) {
  ImGui::SetNextWindowPos(ImVec2(0, 0));
  ImGui::SetNextWindowSize(ImVec2(display.x, display.y));
  ImGui::Begin("##dimmer", nullptr, kScreenFlags | ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_NoBackground);
  ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
  ImDrawList* dl = ImGui::GetWindowDrawList();
  dl->PushClipRect(ImVec2(0, 0), ImVec2(display.x, display.y), false);  // over the window's padding too
  dl->AddRectFilled(ImVec2(0, 0), ImVec2(display.x, display.y), U32(ImVec4(0.0f, 0.02f, 0.01f, 0.62f)));
  dl->PopClipRect();
  ImGui::End();
}

void ScreenPainter::Screen(Widget& panel, glm::vec2 display, bool takesInput) {
  const UiLayout::Placement place = UiLayout::Place(panel.style, display);
  const std::string bg = UiLayout::Get(panel.style, "bg");
  ImGuiWindowFlags flags = kScreenFlags;
  if (!takesInput) flags |= ImGuiWindowFlags_NoInputs;
  const bool outfield = place.fill && bg.empty();
  if (bg == "none" || outfield) flags |= ImGuiWindowFlags_NoBackground;

  ImGui::SetNextWindowPos(ImVec2(place.anchorPoint.x, place.anchorPoint.y), ImGuiCond_Always,
                          ImVec2(place.pivot.x, place.pivot.y));
  if (place.fill || place.height > 0.0f) {
    ImGui::SetNextWindowSize(ImVec2(place.width, place.height));
  } else {
    ImGui::SetNextWindowSizeConstraints(ImVec2(place.width, 0.0f), ImVec2(place.width, place.maxHeight));
    flags |= ImGuiWindowFlags_AlwaysAutoResize;
  }
  int colours = 0;
  if (bg == "strip") {
    ImGui::PushStyleColor(ImGuiCol_WindowBg, UiTheme::Strip());
    ++colours;
  }
  const float border = place.fill || bg == "none" ? 0.0f : 1.5f;
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, border);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, place.fill ? 0.0f : 18.0f * theme_.scale());
  const std::string name = "##screen_" + panel.id();
  if (ImGui::Begin(name.c_str(), nullptr, flags)) {
    ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
    if (outfield) {
      // The outfield covers the whole window, beyond a centred column too.
      ImDrawList* dl = ImGui::GetWindowDrawList();
      dl->PushClipRect(ImVec2(0, 0), ImVec2(display.x, display.y), false);
      Outfield(*dl, display);
      dl->PopClipRect();
      widgets_.AddArea({0.0f, 0.0f}, display);
    } else if (bg != "none") {
      const ImVec2 a = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
      widgets_.AddArea({a.x, a.y}, {a.x + size.x, a.y + size.y});
    }
    // Fingers scroll a long screen by dragging it.
    if (takesInput && ImGui::IsWindowHovered() && ImGui::IsMouseDragging(ImGuiMouseButton_Left) &&
        !ImGui::IsAnyItemActive())
      ImGui::SetScrollY(ImGui::GetScrollY() - ImGui::GetIO().MouseDelta.y);
    widgets_.DrawChildren(panel);
  }
  ImGui::End();
  ImGui::PopStyleVar(2);
  ImGui::PopStyleColor(colours);
}

}  // namespace fc
