/*
 * Turns the widget model into a plain RGB picture, one line of text a widget, from the top down.
 * Capture picks the shown root panels and calls DrawScreen for each; that finds the panel's
 * visible descendants, and DrawText turns their lines into small rectangles for Fill. The row `y`
 * is passed along by reference, so each panel goes on below the one before.
 */
#include "platform/desktop/ModelScreen.h"

#include <algorithm>
#include <cstring>

#include <stb_easy_font.h>

#include "engine/Ui.h"

namespace fc {

namespace {

constexpr int kScale = 2;          // screen pixels a font pixel
constexpr int kLine = 9 * kScale;  // the font is 7 pixels tall, plus room
constexpr int kMargin = 8;
constexpr std::uint8_t kBackground[3] = {14, 52, 28};
constexpr std::uint8_t kBox[3] = {60, 110, 70};
constexpr std::uint8_t kDimmed[3] = {6, 22, 12};

/// What a widget shows as one line of text.
std::string Line(const Widget& w) {
  switch (w.kind()) {
    case WidgetKind::DropDown:
    case WidgetKind::RichDropDown:
      // A selection outside the options, such as -1, shows as an empty box.
      return w.value() >= 0 && w.value() < static_cast<int>(w.options.size()) ? "[" + w.options[w.value()] + "]"
                                                                              : "[ ]";
    case WidgetKind::InputField: return (w.caption.empty() ? "" : w.caption + ": ") + "_" + w.text + "_";
    case WidgetKind::Slider: return w.caption;
    // With an empty text DrawScreen skips the widget and uses up no row.
    case WidgetKind::Panel:
    case WidgetKind::RawImage: return "";
    default: return w.text;
  }
}

}  // namespace

void ModelScreen::Fill(std::vector<std::uint8_t>& rgb, int x0, int y0, int x1, int y1,
                       const std::uint8_t colour[3]) const {
  // Clamping keeps each index inside the buffer; a box wholly outside becomes empty.
  x0 = std::clamp(x0, 0, width_);
  x1 = std::clamp(x1, 0, width_);
  y0 = std::clamp(y0, 0, height_);
  y1 = std::clamp(y1, 0, height_);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) std::memcpy(&rgb[(static_cast<std::size_t>(y) * width_ + x) * 3], colour, 3);
}

void ModelScreen::DrawText(std::vector<std::uint8_t>& rgb, int x, int y, const std::string& text,
                           const std::uint8_t colour[3]) const {
  // The font works on lines; a text's line breaks become spaces here.
  std::string line = text;
  std::replace(line.begin(), line.end(), '\n', ' ');
  // Room for 300 bytes a character, at 64 bytes a quad. The font is given the size and stops when
  // the buffer is full.
  std::vector<char> quads(line.size() * 300 + 64);
  const int count = stb_easy_font_print(0.0f, 0.0f, line.data(), nullptr, quads.data(), static_cast<int>(quads.size()));
  for (int q = 0; q < count; ++q) {
    float v[4][4];
    // The fourth float of each vertex really holds colour bytes, so only x and y are read below.
    std::memcpy(v, quads.data() + static_cast<std::size_t>(q) * 64, sizeof v);  // 4 vertices: x, y, z, colour
    const float x0 = std::min({v[0][0], v[1][0], v[2][0], v[3][0]}),
                x1 = std::max({v[0][0], v[1][0], v[2][0], v[3][0]});
    const float y0 = std::min({v[0][1], v[1][1], v[2][1], v[3][1]}),
                y1 = std::max({v[0][1], v[1][1], v[2][1], v[3][1]});
    Fill(rgb, x + static_cast<int>(x0 * kScale), y + static_cast<int>(y0 * kScale), x + static_cast<int>(x1 * kScale),
         y + static_cast<int>(y1 * kScale), colour);
  }
}

void ModelScreen::DrawScreen(const Widget& panel, std::vector<std::uint8_t>& rgb, int& y) const {
  for (const auto& w : ui_.all()) {
    if (y >= height_) return;
    // The panel's own descendants, in the order they were made.
    const Widget* p = w.get();
    while (p && p != &panel && !p->parent().empty()) p = ui_.Find(p->parent());
    // The climb ends at `panel` only for its descendants; otherwise it ends at another root, or at
    // null if a parent id is not found.
    if (p != &panel || w.get() == &panel || !UiModel::IsVisible(*w)) continue;
    const std::string text = Line(*w);
    if (text.empty()) continue;
    const std::uint8_t colour[3] = {static_cast<std::uint8_t>(std::clamp(w->colour.r, 0.0f, 1.0f) * 255.0f),
                                    static_cast<std::uint8_t>(std::clamp(w->colour.g, 0.0f, 1.0f) * 255.0f),
                                    static_cast<std::uint8_t>(std::clamp(w->colour.b, 0.0f, 1.0f) * 255.0f)};
    // Drawn before the text, which would otherwise be covered. The box is 16 pixels tall in an 18
    // pixel row, so neighbouring buttons keep a gap of 2.
    if (w->kind() == WidgetKind::Button) Fill(rgb, kMargin - 4, y - 2, width_ - kMargin + 4, y + kLine - 4, kBox);
    DrawText(rgb, kMargin, y, text, colour);
    y += kLine;
  }
}

bool ModelScreen::Capture(std::vector<std::uint8_t>& rgb) {
  if (width_ <= 0 || height_ <= 0) return false;
  rgb.assign(static_cast<std::size_t>(width_) * height_ * 3, 0);
  Fill(rgb, 0, 0, width_, height_, kBackground);
  std::vector<const Widget*> screens;
  const Widget* modal = nullptr;
  for (const auto& w : ui_.all()) {
    if (!w->parent().empty() || w->kind() != WidgetKind::Panel || !w->shown) continue;
    // The last shown modal panel wins; an earlier one is drawn like an ordinary screen.
    if (w->style.modal) modal = w.get();
    screens.push_back(w.get());
  }
  int y = kMargin;
  for (const Widget* s : screens)
    if (s != modal) DrawScreen(*s, rgb, y);
  if (modal) {
    // The fill is opaque, so the modal panel's lines stand alone and start again at the top.
    Fill(rgb, 0, 0, width_, height_, kDimmed);
    y = kMargin;
    DrawScreen(*modal, rgb, y);
  }
  return true;
}

}  // namespace fc
