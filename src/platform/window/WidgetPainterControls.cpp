// The widget painter's input controls: text fields, lists and sliders.
#include "platform/window/WidgetPainter.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include "engine/NameCap.h"
#include "platform/window/LoadingMark.h"
#include "platform/window/PainterStyle.h"
#include "platform/window/UiTheme.h"

namespace fc {

using painter_detail::U32;

namespace {

/// Keeps a text box's own buffer within the name cap as the player types
/// or pastes, so the box never holds more than the field will keep.
int CapEdit(ImGuiInputTextCallbackData* data) {
  const std::size_t cut = NameCutAt(std::string_view(data->Buf, static_cast<std::size_t>(data->BufTextLen)));
  if (cut < static_cast<std::size_t>(data->BufTextLen))
    data->DeleteChars(static_cast<int>(cut), data->BufTextLen - static_cast<int>(cut));
  return 0;
}

}  // namespace

void WidgetPainter::Input(Widget& w) {
  if (w.style.inlineCaption && !w.caption.empty()) {
    // A short caption (a batting number) in a fixed gutter before the field.
    ImGui::PushFont(theme_.font(UiTheme::Font::Small));
    const float gutter = ImGui::CalcTextSize("00").x + ImGui::GetStyle().ItemSpacing.x;
    const float x = ImGui::GetCursorPosX();
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(w.caption.c_str());
    ImGui::PopFont();
    ImGui::SameLine(0.0f, 0.0f);
    ImGui::SetCursorPosX(x + gutter);  // not SameLine(x): inside a table that would count the cell's offset twice
  } else {
    Caption(w);
  }
  ImGui::BeginDisabled(!w.interactive);
  ImGui::SetNextItemWidth(-FLT_MIN);
  std::string text = w.text;
  if (ImGui::InputText("##input", &text, ImGuiInputTextFlags_CallbackEdit, CapEdit)) w.text = CapName(text);
  ItemArea();
  Focus(w.id());
  if (ImGui::IsItemDeactivated() && w.onEndEdit) Act([&w, text = w.text] { w.onEndEdit(text); });
  ImGui::EndDisabled();
}

void WidgetPainter::DropDown(Widget& w) {
  Caption(w);
  ImGui::BeginDisabled(!w.interactive);
  ImGui::SetNextItemWidth(-FLT_MIN);
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float width = ImGui::CalcItemWidth();
  const float height = ImGui::GetFrameHeight();
  ImDrawList* frameList = ImGui::GetWindowDrawList();
  const int count = static_cast<int>(w.options.size());
  const int value = w.value();
  int chosen = -1;
  const bool open = ImGui::BeginCombo("##list", nullptr, ImGuiComboFlags_HeightLarge);
  if (open) {
    // A finger scrolls the list by dragging it; letting go after a drag
    // picks nothing.
    const ImGuiIO& io = ImGui::GetIO();
    const float slop = io.MouseDragThreshold;
    const bool dragged = io.MouseDragMaxDistanceSqr[0] > slop * slop;
    if (ImGui::IsWindowHovered() && ImGui::IsMouseDragging(ImGuiMouseButton_Left))
      ImGui::SetScrollY(ImGui::GetScrollY() - io.MouseDelta.y);
    for (int i = 0; i < count; ++i) {
      ImGui::PushID(i);
      const ImVec2 p = ImGui::GetCursorScreenPos();
      if (ImGui::Selectable("##option", i == value, 0, ImVec2(0.0f, height)) && !dragged) chosen = i;
      if (i == value) ImGui::SetItemDefaultFocus();
      option_.assign(w.id()).append("#").append(std::to_string(i));
      if (ImGui::IsItemVisible()) Place(option_, w.options[static_cast<std::size_t>(i)]);
      Focus(option_);
      const float pad = ImGui::GetStyle().FramePadding.x;
      ImGui::GetWindowDrawList()->AddText(ImVec2(p.x + pad * 0.5f, p.y + (height - ImGui::GetFontSize()) * 0.5f),
                                          U32(ImGui::GetStyle().Colors[ImGuiCol_Text]),
                                          w.options[static_cast<std::size_t>(i)].c_str());
      ImGui::PopID();
    }
    const ImVec2 a = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
    AddArea({a.x, a.y}, {a.x + size.x, a.y + size.y});  // an open list over the table takes the touch
    ImGui::EndCombo();
  }
  Focus(w.id());  // the closed box, as the list's own window is left
  AddArea({at.x, at.y}, {at.x + width, at.y + height});
  if (value >= 0 && value < count) {
    // The choice shown in the closed box, drawn whole (not parsed as a label).
    const ImGuiStyle& st = ImGui::GetStyle();
    const ImVec4 clip(at.x, at.y, at.x + width - height, at.y + height);
    ImVec4 colour = st.Colors[ImGuiCol_Text];
    if (!w.interactive) colour.w *= st.DisabledAlpha;
    frameList->AddText(ImGui::GetFont(), ImGui::GetFontSize(),
                       ImVec2(at.x + st.FramePadding.x, at.y + st.FramePadding.y), U32(colour),
                       w.options[static_cast<std::size_t>(value)].c_str(), nullptr, 0.0f, &clip);
  }
  if (w.loading > 0) DrawLoadingMark(*frameList, ImVec2(at.x + width - height, at.y + height * 0.5f), height);
  ImGui::EndDisabled();
  if (chosen >= 0) Act([&w, chosen] { w.SetValue(chosen); });
}

void WidgetPainter::Slider(Widget& w) {
  Caption(w);
  const float range = w.sliderMax - w.sliderMin;
  if (!w.interactive) {
    // A slider nobody moves is a meter (the target bar).
    const float fraction = range != 0.0f ? std::clamp((w.sliderValue - w.sliderMin) / range, 0.0f, 1.0f) : 0.0f;
    ImGui::PushStyleVar(ImGuiStyleVar_FrameRounding, 8.0f * theme_.scale());
    ImGui::ProgressBar(fraction, ImVec2(-FLT_MIN, 14.0f * theme_.scale()), "");
    ImGui::PopStyleVar();
    return;
  }
  ImGui::SetNextItemWidth(-FLT_MIN);
  float v = w.sliderValue;
  // The value written on the slider, as a share of its range when asked.
  std::string shown;
  if (w.style.percent && range != 0.0f)
    shown = std::to_string(static_cast<int>(std::lround((v - w.sliderMin) / range * 100.0f))) + " %%";
  const bool changed = ImGui::SliderFloat("##slider", &v, w.sliderMin, w.sliderMax, shown.c_str());
  ItemArea();
  Focus(w.id());
  if (changed) {
    w.sliderValue = v;
    if (w.onSliderChanged) Act([&w, v] { w.onSliderChanged(v); });
  }
}

}  // namespace fc
