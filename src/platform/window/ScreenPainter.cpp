/*
 * Draws the model's shown screens as ImGui windows and answers questions about where they lie.
 * Draw gathers the panels without a parent, picks the one that gets the keys, opens each through
 * Screen with a modal one last over a dimmer, then fixes the stacking, handles the back key and
 * measures the room left for the table. Stacking and measuring use the windows just begun, so they
 * must follow them. The point queries read areas copied when the widgets' frame has ended.
 */
#include "platform/window/ScreenPainter.h"

#include <imgui.h>
#include <imgui_internal.h>

#include "engine/Ui.h"
#include "platform/window/UiLayout.h"
#include "platform/window/UiTheme.h"

namespace fc {

namespace {

// Focus never raises a window and a new window never takes focus by itself: KeepOrder and Screen
// decide both.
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
  // The clear end has the same colour with no alpha, so the rim fades without changing hue.
  const ImU32 dark = U32(ImVec4(0.0f, 0.05f, 0.02f, 0.55f)), clear = U32(ImVec4(0.0f, 0.05f, 0.02f, 0.0f));
  const float rim = display.y * 0.18f;
  dl.AddRectFilledMultiColor(ImVec2(0, 0), ImVec2(display.x, rim), dark, dark, clear, clear);
  dl.AddRectFilledMultiColor(ImVec2(0, display.y - rim), ImVec2(display.x, display.y), clear, clear, dark, dark);
}

}  // namespace

// Judges by the last finished Draw, edges included; before the first one nothing is hit.
bool ScreenPainter::IsOverUi(glm::vec2 p) const {
  for (const auto& a : lastAreas_)
    if (p.x >= a.min.x && p.y >= a.min.y && p.x <= a.max.x && p.y <= a.max.y) return true;
  return false;
}

std::string ScreenPainter::HoldButtonAt(glm::vec2 p) const {
  for (const auto& a : lastHoldAreas_)
    if (p.x >= a.min.x && p.y >= a.min.y && p.x <= a.max.x && p.y <= a.max.y) return a.text;
  return {};
}

void ScreenPainter::Draw(UiModel& ui, glm::vec2 display, bool clockRuns) {
  widgets_.BeginFrame(ui);
  coversWindow_ = false;
  std::vector<Widget*>& screens = screens_;
  screens.clear();
  Widget* modal = nullptr;
  bool banner = false, play = false;
  // Model order is also the order from back to front. If several screens are modal the last one
  // wins, and the others are drawn beneath it without input.
  for (auto& w : ui.all()) {
    if (!w->parent().empty() || w->kind() != WidgetKind::Panel || !w->shown) continue;
    if (w->style.modal) modal = w.get();
    banner = banner || w->style.anchor == Anchor::Banner;
    play = play || w->style.play;
    screens.push_back(w.get());
  }
  const float strip = banner ? UiLayout::BannerStrip(display) : 0.0f;
  // While the clock runs on a play screen with no modal one open, no screen gets the keys.
  const bool playing = play && clockRuns && !modal;
  Widget* keys = playing ? nullptr : KeyScreen(screens, modal);
  keyScreen_ = keys ? keys->id() : std::string();

  std::vector<ImGuiWindow*>& order = order_;
  std::vector<Shown>& drawn = drawn_;
  order.clear();
  drawn.clear();
  for (Widget* s : screens) {
    if (s == modal) continue;
    order.push_back(Screen(*s, display, modal == nullptr, s == keys, strip));
    drawn.push_back({s, order.back()});
  }
  // The dimmer's area spans the whole display, so IsOverUi is true everywhere on it while a modal
  // screen is up. The modal screen stays out of `drawn` and so takes no room from the table.
  if (modal) {
    order.push_back(Dimmer(display));
    widgets_.AddArea({0.0f, 0.0f}, display);
    order.push_back(Screen(*modal, display, true, true, strip));
  }
  KeepOrder(order);

  // Escape or the pad's B: back out of the screen, unless it only closed a
  // list or left a text field.
  const bool listOpen = ImGui::IsPopupOpen("", ImGuiPopupFlags_AnyPopupId);
  // The press that closes a list may find it already closed here, so last frame's state is checked
  // as well; without it the same press would also leave the screen.
  if (keys && !listWasOpen_ && !listOpen && !ImGui::GetIO().WantTextInput &&
      ImGui::IsNavInputTest(ImGuiNavInput_Cancel, ImGuiInputReadMode_Pressed))
    GoBack(ui, *keys);
  listWasOpen_ = listOpen;
  navigating_ = !playing;

  widgets_.EndFrame(ui);
  // IsOverUi and HoldButtonAt answer from these copies, so they keep to a whole frame while the
  // next is being drawn.
  lastAreas_ = widgets_.areas();
  lastHoldAreas_ = widgets_.holdAreas();
  // With ImGui's focus highlight turned off no focus is visible, so none is reported.
  lastFocus_ = ImGui::GetCurrentContext()->NavDisableHighlight ? std::string() : widgets_.focused();
  MeasureTable(drawn, display, strip);
}

const WidgetPainter::Area* ScreenPainter::WhereIs(const std::string& id) const {
  auto it = widgets_.placed().find(id);
  return it == widgets_.placed().end() ? nullptr : &it->second;
}

// Searches from the topmost screen down. Banners and screens that never take keys are passed over,
// and one without a background gets them only when it asks with Keys::Take. Null means that no
// screen does.
Widget* ScreenPainter::KeyScreen(const std::vector<Widget*>& screens, Widget* modal) const {
  if (modal) return modal;
  for (auto it = screens.rbegin(); it != screens.rend(); ++it) {
    const auto& style = (*it)->style;
    if (style.anchor == Anchor::Banner || style.keys == Keys::Never) continue;
    if (style.bg != Background::None || style.keys == Keys::Take) return *it;
  }
  return nullptr;
}

void ScreenPainter::GoBack(UiModel& ui, const Widget& screen) {
  for (auto& w : ui.all()) {
    if (w->kind() != WidgetKind::Button || !w->style.back) continue;
    // Climbs to the outermost parent, so a back button nested in inner groups still counts for its
    // screen.
    const Widget* up = w.get();
    while (up && up->parentWidget()) up = up->parentWidget();
    // A click that returns false lets the next back button of the screen have its turn.
    if (up == &screen && ui.Click(w->id())) return;
  }
}

void ScreenPainter::KeepOrder(const std::vector<ImGuiWindow*>& order) const {
  // Later screens over earlier ones, and an open list over them all: a
  // list drawn behind its own screen would lose the click that picks.
  for (ImGuiWindow* w : order)
    if (w) ImGui::BringWindowToDisplayFront(w);
  for (const ImGuiPopupData& popup : ImGui::GetCurrentContext()->OpenPopupStack)
    if (popup.Window) ImGui::BringWindowToDisplayFront(popup.Window);
}

// Only windows whose panel is marked as standing around the table take room from it; the others
// may cover it.
void ScreenPainter::MeasureTable(const std::vector<Shown>& drawn, glm::vec2 display, float banner) {
  std::vector<UiLayout::Around>& around = around_;
  around.clear();
  for (const Shown& s : drawn) {
    if (!s.window || !s.panel->style.aroundTable) continue;
    around.push_back({{{s.window->Pos.x, s.window->Pos.y}, {s.window->Size.x, s.window->Size.y}},
                      UiLayout::AnchorOf(s.panel->style, display)});
  }
  tableArea_ = UiLayout::TableArea(display, around, banner);
}

// The dimmer takes no input itself; the screens beneath are shut off by the `takesInput` flag
// passed to Screen.
ImGuiWindow* ScreenPainter::Dimmer(glm::vec2 display) {
  ImGui::SetNextWindowPos(ImVec2(0, 0));
  ImGui::SetNextWindowSize(ImVec2(display.x, display.y));
  ImGui::Begin("##dimmer", nullptr, kScreenFlags | ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_NoBackground);
  ImGuiWindow* window = ImGui::GetCurrentWindow();
  ImDrawList* dl = ImGui::GetWindowDrawList();
  dl->PushClipRect(ImVec2(0, 0), ImVec2(display.x, display.y), false);  // over the window's padding too
  dl->AddRectFilled(ImVec2(0, 0), ImVec2(display.x, display.y), U32(ImVec4(0.0f, 0.02f, 0.01f, 0.62f)));
  dl->PopClipRect();
  ImGui::End();
  return window;
}

// Opens one screen's window, draws its widgets and returns the window for stacking and measuring.
// Styles are pushed before Begin, since ImGui reads size, border and padding there, and popped
// after End.
ImGuiWindow* ScreenPainter::Screen(Widget& panel, glm::vec2 display, bool takesInput, bool takesKeys, float banner) {
  const UiLayout::Placement place = UiLayout::Place(panel.style, display, banner);
  const Background bg = panel.style.bg;
  ImGuiWindowFlags flags = kScreenFlags;
  if (!takesInput) flags |= ImGuiWindowFlags_NoInputs;
  if (!takesKeys) flags |= ImGuiWindowFlags_NoNavInputs | ImGuiWindowFlags_NoNavFocus;
  // The outfield is painted by hand over the whole display, so ImGui's own background is turned
  // off for it.
  const bool outfield = place.fill && bg == Background::Theme;
  if (bg == Background::None || outfield) flags |= ImGuiWindowFlags_NoBackground;
  std::string& name = windowName_;  // built in place: no new text a frame
  name.assign("##screen_").append(panel.id());

  if (takesKeys) {
    // The keys go to this screen unless a list of it is open.
    ImGuiWindow* known = ImGui::FindWindowByName(name.c_str());
    ImGuiWindow* nav = ImGui::GetCurrentContext()->NavWindow;
    // Child windows share their screen's root, so focus inside this screen is left where it is;
    // focus is taken only from another screen, or when the window is new or nothing has it.
    if (!known || !nav || (nav->RootWindow != known && !(nav->Flags & ImGuiWindowFlags_Popup)))
      ImGui::SetNextWindowFocus();
  }
  ImGui::SetNextWindowPos(ImVec2(place.anchorPoint.x, place.anchorPoint.y), ImGuiCond_Always,
                          ImVec2(place.pivot.x, place.pivot.y));
  // A filled or set height fixes the size. Otherwise only the width is fixed, and the height
  // follows the content up to `maxHeight`.
  if (place.fill || place.height > 0.0f) {
    ImGui::SetNextWindowSize(ImVec2(place.width, place.height));
  } else {
    ImGui::SetNextWindowSizeConstraints(ImVec2(place.width, 0.0f), ImVec2(place.width, place.maxHeight));
    flags |= ImGuiWindowFlags_AlwaysAutoResize;
  }
  int colours = 0;
  if (bg == Background::Strip) {
    ImGui::PushStyleColor(ImGuiCol_WindowBg, UiTheme::Strip());
    ++colours;
  }
  const float border = place.fill || bg == Background::None ? 0.0f : 1.5f;
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, border);
  // The banner strip is a phone banner's height: its content fits it
  // edge to edge, square, without a scroll bar.
  const bool bannerStrip = panel.style.anchor == Anchor::Banner;
  ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, place.fill || bannerStrip ? 0.0f : 18.0f * theme_.scale());
  // A strip of set height around the table keeps only the room its bands
  // reach out into: the rest of it goes to the table.
  const bool setHeight = panel.style.tall != 0.0f && place.height > 0.0f;
  const float s = theme_.scale();
  // Padding and spacing are pushed even when they stay as they were, so that the count of four
  // popped at the end is right on every path.
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, bannerStrip ? ImVec2(4.0f * s, 4.0f * s)
                                                   : setHeight ? ImVec2(9.0f * s, 6.0f * s)
                                                               : ImGui::GetStyle().WindowPadding);
  const ImVec2 spacing = ImGui::GetStyle().ItemSpacing;
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, setHeight ? ImVec2(spacing.x, spacing.y * 0.5f) : spacing);
  if (bannerStrip || panel.style.tall != 0.0f)
    flags |= ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse;
  ImGuiWindow* window = nullptr;
  if (ImGui::Begin(name.c_str(), nullptr, flags)) {
    window = ImGui::GetCurrentWindow();
    if (outfield) {
      coversWindow_ = true;
      // The outfield covers the whole window, beyond a centred column too.
      ImDrawList* dl = ImGui::GetWindowDrawList();
      // `false` keeps this clip from being cut down to the window's own, so the paint can reach
      // past its edges.
      dl->PushClipRect(ImVec2(0, 0), ImVec2(display.x, display.y), false);
      Outfield(*dl, display);
      dl->PopClipRect();
      widgets_.AddArea({0.0f, 0.0f}, display);
    } else if (bg != Background::None) {
      // A screen without a background adds no area here, so its empty parts do not count as UI by
      // themselves.
      const ImVec2 a = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
      widgets_.AddArea({a.x, a.y}, {a.x + size.x, a.y + size.y});
    }
    // Fingers scroll a long screen by dragging it.
    if (takesInput && ImGui::IsWindowHovered() && ImGui::IsMouseDragging(ImGuiMouseButton_Left) &&
        !ImGui::IsAnyItemActive())
      ImGui::SetScrollY(ImGui::GetScrollY() - ImGui::GetIO().MouseDelta.y);
    widgets_.DrawChildren(panel);
  } else {
    // Begin returns false for a window that is collapsed or clipped away; End is still due, and
    // the window still takes its place in the order.
    window = ImGui::GetCurrentWindow();
  }
  ImGui::End();
  ImGui::PopStyleVar(4);
  ImGui::PopStyleColor(colours);
  return window;
}

}  // namespace fc
