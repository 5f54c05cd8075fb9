#include "platform/window/WidgetPainter.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include <imgui.h>
#include <imgui_internal.h>

#include "platform/window/ChartPainter.h"
#include "platform/window/EllipsisText.h"
#include "platform/window/ImageTextures.h"
#include "platform/window/LoadingMark.h"
#include "platform/window/PainterStyle.h"
#include "platform/window/UiLayout.h"
#include "platform/window/UiTheme.h"

namespace fc {

namespace {

using Hint = UiLayout;
using painter_detail::U32;

constexpr float kMinCell = 120.0f;  // narrowest cell of a row, at scale 1

/// The colour a text is shown in.
ImVec4 TextColour(const Widget& w) {
  if (w.style.role == Role::Title) return UiTheme::Gold();
  if (w.style.role == Role::Accent) return ImVec4(1.0f, 0.55f, 0.35f, 1.0f);
  return UiTheme::Present(w.colour);
}

/// A small red ball with its seam, before a title.
void Ball(ImDrawList& dl, ImVec2 centre, float r) {
  dl.AddCircleFilled(centre, r, U32(UiTheme::BallRed()), 24);
  dl.AddCircle(centre, r, U32(ImVec4(0.35f, 0.03f, 0.03f, 1.0f)), 24, 1.0f);
  const ImU32 seam = U32(ImVec4(0.97f, 0.94f, 0.84f, 0.9f));
  dl.PathArcTo(ImVec2(centre.x - r * 1.55f, centre.y), r * 1.25f, -0.62f, 0.62f, 12);
  dl.PathStroke(seam, 0, std::max(1.0f, r * 0.12f));
  dl.PathArcTo(ImVec2(centre.x + r * 1.55f, centre.y), r * 1.25f, 3.14159f - 0.62f, 3.14159f + 0.62f, 12);
  dl.PathStroke(seam, 0, std::max(1.0f, r * 0.12f));
}

/// Text, each line placed by `align` (0 left, 0.5 centre, 1 right) when it
/// fits, wrapped at the right edge when it does not.
void AlignedText(const std::string& text, float align) {
  const float avail = ImGui::GetContentRegionAvail().x;
  std::size_t start = 0;
  do {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const char* b = text.c_str() + start;
    const char* e = text.c_str() + end;
    const float width = ImGui::CalcTextSize(b, e).x;
    if (align > 0.0f && width < avail) ImGui::SetCursorPosX(ImGui::GetCursorPosX() + (avail - width) * align);
    ImGui::PushTextWrapPos(0.0f);
    ImGui::TextUnformatted(b, e);
    ImGui::PopTextWrapPos();
    start = end + 1;
  } while (start <= text.size());
}

/// The text on one line and at most 60 bytes, for the layout report,
/// written over `out` (which keeps its room).
void OneLine(const std::string& text, std::string& out) {
  out.assign(text, 0, 60);
  for (char& c : out)
    if (c == '\n' || c == '\r' || c == '\t') c = ' ';
}

/// Text on one line in a box `width` wide, placed by `align`; what does
/// not fit is cut by `fit` with an ellipsis. The box is the same whatever
/// the text, so a growing name or score never moves what is around it.
void OneLineText(EllipsisText& fit, const std::string& text, float width, float align) {
  const std::string& shown = fit.FitFirstLine(text, width);
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float height = ImGui::GetTextLineHeight();
  ImGui::Dummy(ImVec2(std::max(width, 1.0f), height));
  const float textWidth = ImGui::CalcTextSize(shown.c_str()).x;
  const float left = textWidth < width ? at.x + (width - textWidth) * align : at.x;
  const ImVec4 clip(at.x, at.y, at.x + width, at.y + height);
  ImGui::GetWindowDrawList()->AddText(nullptr, 0.0f, ImVec2(left, at.y), ImGui::GetColorU32(ImGuiCol_Text),
                                      shown.c_str(), nullptr, 0.0f, &clip);
}

float AlignOf(const Widget& w) {
  const Align a = w.style.align;
  return a == Align::Center ? 0.5f : a == Align::Right ? 1.0f : 0.0f;
}

}  // namespace

void WidgetPainter::BeginFrame(UiModel& ui) {
  ui_ = &ui;
  // The lists keep their room from frame to frame (a panel that went away
  // keeps an empty one): indexing the model allocates nothing once it has
  // been seen.
  // A widget's parent is fixed when it is made and widgets are only added,
  // so the index is made again only when the model grew (not every frame:
  // hundreds of lookups by name).
  const Widget* last = ui.all().empty() ? nullptr : ui.all().back().get();
  if (indexedUi_ != &ui || indexedWidgets_ != ui.all().size() || indexedLast_ != last) {
    for (auto& entry : children_) entry.second.clear();
    for (auto& w : ui.all())
      if (!w->parent().empty()) children_[w->parent()].push_back(w.get());
    indexedUi_ = &ui;
    indexedWidgets_ = ui.all().size();
    indexedLast_ = last;
  }
  areas_.clear();
  holdAreas_.clear();
  // The places keep their entries, so a widget drawn again costs no new
  // one; those not drawn this frame leave at its end.
  for (auto& entry : placed_) entry.second.drawn = false;
  focus_.clear();
}

void WidgetPainter::EndFrame(UiModel& ui) {
  std::erase_if(placed_, [](const auto& entry) { return !entry.second.drawn; });
  for (auto it = held_.begin(); it != held_.end();) {
    if (ImGui::GetActiveID() == it->second) {
      ++it;
      continue;
    }
    if (Widget* w = ui.Find(it->first); w && w->onRelease) Act(w->onRelease);
    it = held_.erase(it);
  }
}

void WidgetPainter::Place(const std::string& id, const std::string& shows) {
  if (unseen_) return;
  const ImVec2 a = ImGui::GetItemRectMin(), b = ImGui::GetItemRectMax();
  Area& place = placed_[id];
  place.min = {a.x, a.y};
  place.max = {b.x, b.y};
  OneLine(shows, place.text);
  place.drawn = true;
}

void WidgetPainter::ItemArea() {
  const ImVec2 a = ImGui::GetItemRectMin(), b = ImGui::GetItemRectMax();
  AddArea({a.x, a.y}, {b.x, b.y});
}

void WidgetPainter::Focus(const std::string& id) {
  if (unseen_ || !ImGui::IsItemFocused()) return;
  focus_ = id;
  if (ImGui::GetCurrentContext()->NavDisableHighlight) return;  // the mouse is in use: no ring
  const float s = theme_.scale();
  const ImVec2 a = ImGui::GetItemRectMin(), b = ImGui::GetItemRectMax();
  const float out = 3.0f * s;
  ImDrawList* dl = ImGui::GetWindowDrawList();
  dl->PushClipRect(ImVec2(a.x - 2 * out, a.y - 2 * out), ImVec2(b.x + 2 * out, b.y + 2 * out), false);
  dl->AddRect(ImVec2(a.x - out, a.y - out), ImVec2(b.x + out, b.y + out), U32(UiTheme::Gold()), 14.0f * s, 0, 3.0f * s);
  dl->PopClipRect();
}

void WidgetPainter::DrawChildren(const Widget& panel) {
  auto found = children_.find(panel.id());
  if (found == children_.end()) return;
  if (panel.style.layout == Layout::Stack) {
    Stack(panel, found->second);  // the hidden children too, for their room
    return;
  }
  if (depth_ == shownLists_.size()) shownLists_.emplace_back();
  std::vector<Widget*>& shown = shownLists_[depth_];
  shown.clear();
  for (Widget* c : found->second)
    if (c->shown) shown.push_back(c);
  if (shown.empty()) return;
  struct Level {
    std::size_t& depth;
    explicit Level(std::size_t& d) : depth(d) { ++depth; }
    ~Level() { --depth; }
  } level(depth_);

  const Layout layout = panel.style.layout;
  if (layout == Layout::Flow) {
    Flow(shown, panel.style.line);
    return;
  }
  int columns = Hint::GridColumns(panel.style);
  if (layout == Layout::Row) {
    // Side by side while each keeps a usable width; more wrap onto rows
    // of equal length.
    const int n = static_cast<int>(shown.size());
    const int fit = std::max(1, static_cast<int>(ImGui::GetContentRegionAvail().x / (kMinCell * theme_.scale())));
    const int rows = (n + fit - 1) / fit;
    columns = (n + rows - 1) / rows;
  }
  if (columns <= 1) {
    for (Widget* c : shown) Draw(*c);
    return;
  }
  ImGui::PushID(panel.id().c_str());
  if (ImGui::BeginTable("##layout", std::min(columns, 64), ImGuiTableFlags_SizingStretchSame)) {
    const bool outer = inCell_;
    inCell_ = true;
    for (Widget* c : shown) {
      ImGui::TableNextColumn();
      // Each cell starts at the top of its row: ImGui would otherwise put a
      // caption level with the previous cell's boxed text, lower down.
      ImGui::GetCurrentWindow()->DC.CurrLineTextBaseOffset = 0.0f;
      Draw(*c);
    }
    inCell_ = outer;
    ImGui::EndTable();
  }
  ImGui::PopID();
}

float WidgetPainter::NaturalWidth(const Widget& w) const {
  ImGui::PushFont(theme_.font(w.style.font));
  const std::string& room = w.style.room;
  float width = ImGui::CalcTextSize(room.empty() ? w.text.c_str() : room.c_str()).x;
  if (w.kind() == WidgetKind::Button)
    width += 2.0f * ImGui::GetStyle().FramePadding.x;
  else if (w.kind() != WidgetKind::Label && w.kind() != WidgetKind::RichLabel)
    width = kMinCell * theme_.scale();
  ImGui::PopFont();
  return width;
}

void WidgetPainter::Flow(const std::vector<Widget*>& shown, bool oneLine) {
  // Each at its own width, on one line while they fit; the texts of a
  // "Total: 145  for  " and a "3" read as one. A flow kept on one line
  // never wraps: a text of it marked `line` takes the room the others
  // leave it (their `room` when they have one).
  const float right = ImGui::GetCursorScreenPos().x + ImGui::GetContentRegionAvail().x;
  const float gap = ImGui::GetStyle().ItemSpacing.x;
  const bool outer = inFlow_;
  inFlow_ = true;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    Widget& c = *shown[i];
    if (i > 0 && (oneLine || ImGui::GetItemRectMax().x + gap + NaturalWidth(c) <= right)) ImGui::SameLine();
    lineRoom_ = -1.0f;
    if (oneLine && c.style.line) {
      float later = 0.0f;
      for (std::size_t j = i + 1; j < shown.size(); ++j) later += gap + NaturalWidth(*shown[j]);
      lineRoom_ = std::max(0.0f, right - ImGui::GetCursorScreenPos().x - later);
    }
    ImGui::BeginGroup();
    Draw(c);
    ImGui::EndGroup();
  }
  lineRoom_ = -1.0f;
  inFlow_ = outer;
}

void WidgetPainter::Draw(Widget& w) {
  ImGui::PushID(w.id().c_str());
  ImGui::PushFont(theme_.font(w.style.font));
  switch (w.kind()) {
    case WidgetKind::Label:
    case WidgetKind::RichLabel: Label(w); break;
    case WidgetKind::Button: Button(w); break;
    case WidgetKind::InputField: Input(w); break;
    case WidgetKind::DropDown:
    case WidgetKind::RichDropDown: DropDown(w); break;
    case WidgetKind::Slider: Slider(w); break;
    case WidgetKind::RawImage: Picture(w); break;
    case WidgetKind::Chart: Chart(w); break;
    case WidgetKind::Panel: Group(w); break;
  }
  const bool list = w.kind() == WidgetKind::DropDown || w.kind() == WidgetKind::RichDropDown;
  const bool chosen = list && w.value() >= 0 && w.value() < static_cast<int>(w.options.size());
  Place(w.id(), chosen ? w.options[static_cast<std::size_t>(w.value())] : w.text);
  ImGui::PopFont();
  ImGui::PopID();
}

void WidgetPainter::Caption(const Widget& w) {
  if (w.caption.empty()) return;
  ImGui::PushFont(theme_.font(UiTheme::Font::Small));
  ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(0.80f, 0.84f, 0.72f, 1.0f));
  AlignedText(w.caption, 0.0f);
  ImGui::PopStyleColor();
  ImGui::PopFont();
}

void WidgetPainter::Label(Widget& w) {
  Caption(w);
  ImGui::PushStyleColor(ImGuiCol_Text, TextColour(w));
  if (w.style.line || !w.style.room.empty() || w.style.countUp) {
    // A counting text keeps the room of the text it counts to: what follows
    // it on the line stays put while it counts.
    const std::string& room = w.style.room;
    const std::string& text = w.style.countUp ? count_.Shown(w.id(), w.text, ImGui::GetTime()) : w.text;
    const float width = lineRoom_ >= 0.0f ? lineRoom_
                        : !room.empty()   ? ImGui::CalcTextSize(room.c_str()).x
                        : w.style.line    ? ImGui::GetContentRegionAvail().x
                                          : ImGui::CalcTextSize(w.text.c_str()).x;
    OneLineText(fit_, text, width, AlignOf(w));
    ImGui::PopStyleColor();
    return;
  }
  if (w.style.role == Role::Title && !w.text.empty()) {
    // The title gets a ball either side of it.
    const float size = ImGui::GetFontSize();
    const float width = ImGui::CalcTextSize(w.text.c_str()).x;
    const float avail = ImGui::GetContentRegionAvail().x;
    const ImVec2 at = ImGui::GetCursorScreenPos();
    if (width + size * 2.0f < avail) {
      const float left = at.x + (avail - width) * AlignOf(w);
      const float y = at.y + size * 0.55f;
      Ball(*ImGui::GetWindowDrawList(), ImVec2(left - size * 0.55f, y), size * 0.28f);
      Ball(*ImGui::GetWindowDrawList(), ImVec2(left + width + size * 0.55f, y), size * 0.28f);
    }
  }
  // A cell of a row or grid has a fixed room: a name too long for it is cut
  // there with an ellipsis, not wrapped down the screen.
  AlignedText(inCell_ ? fit_.Fit(w.text, ImGui::GetContentRegionAvail().x) : w.text, AlignOf(w));
  ImGui::PopStyleColor();
}

void WidgetPainter::Button(Widget& w) {
  Caption(w);
  const fc::Role role = w.style.role;
  const UiTheme::RoleColours& c = UiTheme::Role(role);
  const float s = theme_.scale();
  ImGui::PushStyleColor(ImGuiCol_Button, c.button);
  ImGui::PushStyleColor(ImGuiCol_ButtonHovered, c.hovered);
  ImGui::PushStyleColor(ImGuiCol_ButtonActive, c.active);
  ImGui::PushStyleColor(ImGuiCol_Border, c.border);
  ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, role == fc::Role::Plain ? 1.0f : 1.5f);
  ImGui::PushStyleVar(ImGuiStyleVar_FrameRounding, 16.0f * s);
  ImGui::BeginDisabled(!w.interactive);
  // A compact button (the match's, around the table) gives its height to the table.
  const float least = w.style.compact ? 38.0f : 50.0f;
  float height = std::max(least * s, ImGui::GetFontSize() + 2.0f * ImGui::GetStyle().FramePadding.y * 1.2f);
  // A button that fills a strip of fixed height (the banner's) takes the
  // room it has: the usual height reached past the window's bottom edge.
  if (w.style.fillHeight) height = std::max(ImGui::GetFontSize(), ImGui::GetContentRegionAvail().y);
  const float width = inFlow_ ? NaturalWidth(w) : -FLT_MIN;
  const bool clicked = ImGui::Button("##button", ImVec2(width, height));
  const ImGuiID imguiId = ImGui::GetItemID();
  const bool activated = !unseen_ && ImGui::IsItemActivated(), deactivated = !unseen_ && ImGui::IsItemDeactivated();
  Focus(w.id());
  const ImVec2 a = ImGui::GetItemRectMin(), b = ImGui::GetItemRectMax();
  const bool hold = w.style.hold;
  if (hold && w.interactive && !unseen_)
    holdAreas_.push_back({{a.x, a.y}, {b.x, b.y}, w.id(), true});
  else if (!hold)
    AddArea({a.x, a.y}, {b.x, b.y});

  // The caption, shrunk to fit a narrow button and drawn as given (no
  // ImGui label parsing, so any text shows whole).
  ImFont* font = ImGui::GetFont();
  float size = ImGui::GetFontSize();
  const float room = (b.x - a.x) - 2.0f * ImGui::GetStyle().FramePadding.x;
  float textWidth = ImGui::CalcTextSize(w.text.c_str()).x;
  if (textWidth > room && textWidth > 0.0f) {
    size *= std::max(0.6f, room / textWidth);
    textWidth = font->CalcTextSizeA(size, FLT_MAX, 0.0f, w.text.c_str()).x;
  }
  const ImVec4 clip(a.x, a.y, b.x, b.y);
  ImVec4 text = c.text;
  if (!w.interactive) text.w *= ImGui::GetStyle().DisabledAlpha;
  ImGui::GetWindowDrawList()->AddText(font, size, ImVec2((a.x + b.x - textWidth) * 0.5f, (a.y + b.y - size) * 0.5f),
                                      U32(text), w.text.c_str(), nullptr, 0.0f, &clip);
  ImGui::EndDisabled();
  ImGui::PopStyleVar(2);
  ImGui::PopStyleColor(4);

  if (hold) return;  // pressed by the window's input, at the touch's own time
  if (activated) {
    held_[w.id()] = imguiId;
    if (w.onPress) Act(w.onPress);
  }
  if (deactivated && held_.erase(w.id()) && w.onRelease) Act(w.onRelease);
  if (clicked && !unseen_ && w.onClick) Act(w.onClick);
}

void WidgetPainter::Picture(Widget& w) {
  Caption(w);
  const unsigned texture = images_.Get(w.id(), w.image);
  const float markHeight = ImGui::GetFrameHeight();
  if (!texture) {
    if (w.loading > 0) {  // no picture yet: the mark alone, where it will be
      const ImVec2 at = ImGui::GetCursorScreenPos();
      const float avail = ImGui::GetContentRegionAvail().x;
      ImGui::Dummy(ImVec2(avail, markHeight));
      DrawLoadingMark(*ImGui::GetWindowDrawList(),
                      ImVec2(at.x + (avail + markHeight * 3.0f) * 0.5f, at.y + markHeight * 0.5f), markHeight);
    }
    return;
  }
  const float avail = ImGui::GetContentRegionAvail().x;
  const float aspect = static_cast<float>(w.image->height) / static_cast<float>(w.image->width);
  float width = avail;
  const float tallest = ImGui::GetIO().DisplaySize.y * 0.4f;
  if (width * aspect > tallest) width = tallest / aspect;
  ImGui::SetCursorPosX(ImGui::GetCursorPosX() + (avail - width) * 0.5f);
  const ImVec2 at = ImGui::GetCursorScreenPos();
  ImGui::Image(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(texture)), ImVec2(width, width * aspect));
  // Another picture on its way: the mark in the shown one's corner.
  if (w.loading > 0)
    DrawLoadingMark(*ImGui::GetWindowDrawList(), ImVec2(at.x + width - markHeight * 0.2f, at.y + markHeight * 0.7f),
                    markHeight);
}

void WidgetPainter::Chart(const Widget& w) {
  Caption(w);
  ChartPainter::Draw(w.text, theme_.scale(), theme_.font(UiTheme::Font::Small));
}

void WidgetPainter::Group(Widget& w) {
  const float s = theme_.scale();
  if (w.style.anchor == Anchor::Bottom) {
    auto known = groupHeight_.find(w.id());
    if (known != groupHeight_.end()) {
      const float bottom = ImGui::GetWindowHeight() - ImGui::GetStyle().WindowPadding.y - known->second;
      const float scroll = ImGui::GetScrollY();
      const float y = std::max(ImGui::GetCursorPosY(), bottom + scroll);
      // Started on a whole pixel of the screen: ImGui ends each row on a
      // whole pixel, so a group started between two would measure a little
      // taller or shorter each frame, move by as much, and a still screen
      // (a paused match) would be drawn again every frame.
      const float screenY = ImGui::GetWindowPos().y - scroll + y;
      ImGui::SetCursorPosY(y + std::floor(screenY) - screenY);
    }
  }
  const bool strip = w.style.bg == Background::Strip;
  ImDrawList* dl = ImGui::GetWindowDrawList();
  ImDrawListSplitter splitter;
  if (strip) {
    splitter.Split(dl, 2);
    splitter.SetCurrentChannel(dl, 1);
  }
  const float left = ImGui::GetCursorScreenPos().x;
  const float right = left + ImGui::GetContentRegionAvail().x;
  ImGui::BeginGroup();
  Caption(w);
  DrawChildren(w);
  ImGui::EndGroup();
  const ImVec2 a = ImGui::GetItemRectMin(), b = ImGui::GetItemRectMax();
  groupHeight_[w.id()] = b.y - a.y;
  if (strip) {
    splitter.SetCurrentChannel(dl, 0);
    // Inside a table the band keeps clear of the next cell.
    const ImVec2 pad(ImGui::GetCurrentTable() ? 2.0f * s : 8.0f * s, 5.0f * s);
    dl->AddRectFilled(ImVec2(left - pad.x, a.y - pad.y), ImVec2(right + pad.x, b.y + pad.y), U32(UiTheme::Strip()),
                      12.0f * s);
    dl->AddRect(ImVec2(left - pad.x, a.y - pad.y), ImVec2(right + pad.x, b.y + pad.y),
                U32(ImVec4(0.97f, 0.94f, 0.84f, 0.14f)), 12.0f * s);
    splitter.Merge(dl);
    AddArea({left - pad.x, a.y - pad.y}, {right + pad.x, b.y + pad.y});
  }
}

}  // namespace fc
