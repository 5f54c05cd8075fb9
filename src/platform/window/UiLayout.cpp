#include "platform/window/UiLayout.h"

#include <algorithm>

namespace fc {

namespace {

constexpr float kMargin = 12.0f;        // between a panel and the frame's edge, at scale 1
constexpr float kColumnAspect = 0.75f;  // width / height of the column of a wide window
constexpr float kMinColumn = 480.0f;
constexpr float kBannerStrip = 50.0f;  // a phone banner's height, at scale 1
constexpr float kSideColumn = 0.3f;    // a column beside the table, of the window's width
constexpr float kLeastTable = 0.2f;    // of the window, either way

struct AnchorRow {
  Anchor anchor;
  glm::vec2 at;     // place in the frame, 0..1 each way
  glm::vec2 inset;  // which way the margin pushes the panel in
};

const AnchorRow kAnchors[] = {
    {Anchor::Top, {0.5f, 0.0f}, {0.0f, 1.0f}},           {Anchor::Bottom, {0.5f, 1.0f}, {0.0f, -1.0f}},
    {Anchor::Center, {0.5f, 0.5f}, {0.0f, 0.0f}},        {Anchor::TopLeft, {0.0f, 0.0f}, {1.0f, 1.0f}},
    {Anchor::TopRight, {1.0f, 0.0f}, {-1.0f, 1.0f}},     {Anchor::BottomLeft, {0.0f, 1.0f}, {1.0f, -1.0f}},
    {Anchor::BottomRight, {1.0f, 1.0f}, {-1.0f, -1.0f}}, {Anchor::Left, {0.0f, 0.0f}, {1.0f, 1.0f}},
    {Anchor::Right, {1.0f, 0.0f}, {-1.0f, 1.0f}},
};

/// A fraction in (0, 1]; `fallback` when unset (0) or outside.
float Fraction(float v, float fallback) { return v > 0.0f && v <= 1.0f ? v : fallback; }

}  // namespace

int UiLayout::GridColumns(const WidgetStyle& style) {
  return style.layout == Layout::Grid && style.columns >= 1 && style.columns <= 12 ? style.columns : 0;
}

UiLayout::Rect UiLayout::Frame(glm::vec2 display, float bannerStrip) {
  const float height = std::max(0.0f, display.y - bannerStrip);
  if (display.x <= display.y) return {{0.0f, 0.0f}, {display.x, height}};
  const float w = std::min(display.x, std::max(display.y * kColumnAspect, kMinColumn));
  return {{(display.x - w) * 0.5f, 0.0f}, {w, height}};
}

float UiLayout::BannerStrip(glm::vec2 display) { return kBannerStrip * Scale(display); }

Anchor UiLayout::AnchorOf(const WidgetStyle& style, glm::vec2 display) {
  if (display.x > display.y && style.wideAnchor) return *style.wideAnchor;
  return style.anchor;
}

UiLayout::Rect UiLayout::TableArea(glm::vec2 display, const std::vector<Around>& around, float bannerStrip) {
  glm::vec2 lo(0.0f), hi(display.x, std::max(0.0f, display.y - bannerStrip));
  const glm::vec2 whole = hi;
  for (const Around& a : around) {
    const glm::vec2 max = a.drawn.min + a.drawn.size;
    if (a.anchor == Anchor::Top)
      lo.y = std::max(lo.y, max.y);
    else if (a.anchor == Anchor::Bottom)
      hi.y = std::min(hi.y, a.drawn.min.y);
    else if (a.anchor == Anchor::Left)
      lo.x = std::max(lo.x, max.x);
    else if (a.anchor == Anchor::Right)
      hi.x = std::min(hi.x, a.drawn.min.x);
  }
  if (hi.x - lo.x < kLeastTable * display.x || hi.y - lo.y < kLeastTable * display.y) return {{0.0f, 0.0f}, whole};
  return {lo, hi - lo};
}

float UiLayout::Scale(glm::vec2 display) {
  const Rect f = Frame(display);
  return std::clamp(std::min(f.size.x / 540.0f, f.size.y / 960.0f), 0.7f, 3.0f);
}

UiLayout::Placement UiLayout::Place(const WidgetStyle& style, glm::vec2 display, float bannerStrip) {
  const Anchor anchor = AnchorOf(style, display);
  const bool wide = display.x > display.y;
  const float width = wide && style.wideWidth != 0.0f ? style.wideWidth : style.width;
  const bool overlay = style.bg == Background::None;
  const Rect whole{{0.0f, 0.0f}, {display.x, std::max(0.0f, display.y - bannerStrip)}};
  Placement p;
  if (anchor == Anchor::Banner) {
    // The strip below everything else, as wide as the window.
    p.pivot = {0.5f, 1.0f};
    p.anchorPoint = {display.x * 0.5f, display.y};
    p.width = display.x;
    p.height = p.maxHeight = BannerStrip(display);
    return p;
  }
  if (anchor == Anchor::Fill) {
    const Rect f = overlay ? whole : Frame(display, bannerStrip);
    p.fill = true;
    p.pivot = {0.0f, 0.0f};
    p.width = f.size.x * Fraction(width, 1.0f);
    p.height = f.size.y * Fraction(style.height, 1.0f);
    p.anchorPoint = f.min + (f.size - glm::vec2(p.width, p.height)) * 0.5f;
    p.maxHeight = p.height;
    return p;
  }
  const Rect f = overlay ? whole : Frame(display, bannerStrip);
  const AnchorRow* row = &kAnchors[2];
  for (const AnchorRow& r : kAnchors)
    if (anchor == r.anchor) row = &r;
  const float margin = kMargin * Scale(display);
  const bool spans = anchor == Anchor::Top || anchor == Anchor::Bottom;
  const bool column = anchor == Anchor::Left || anchor == Anchor::Right;
  p.pivot = row->at;
  p.width = f.size.x * Fraction(width, spans ? 1.0f : column ? kSideColumn : 0.9f);
  p.height = f.size.y * Fraction(style.height, 0.0f);
  // A strip of a set height (in units at scale 1) whatever it shows: what
  // it leaves to the table then depends on the window alone.
  // It lies against the window's edge: the margin would be taken from the table.
  const float tall = spans ? style.tall : 0.0f;
  if (tall > 0.0f) p.height = tall * Scale(display);
  p.anchorPoint = f.min + f.size * row->at + row->inset * (tall > 0.0f ? 0.0f : margin);
  p.maxHeight = std::max(0.0f, f.size.y - 2.0f * margin);
  if (column || p.height > p.maxHeight) p.height = p.maxHeight;
  return p;
}

}  // namespace fc
