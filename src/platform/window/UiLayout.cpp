#include "platform/window/UiLayout.h"

#include <algorithm>
#include <cstdlib>

namespace fc {

namespace {

constexpr float kMargin = 12.0f;        // between a panel and the frame's edge, at scale 1
constexpr float kColumnAspect = 0.75f;  // width / height of the column of a wide window
constexpr float kMinColumn = 480.0f;
constexpr float kBannerStrip = 50.0f;  // a phone banner's height, at scale 1
constexpr float kSideColumn = 0.3f;    // a column beside the table, of the window's width
constexpr float kLeastTable = 0.2f;    // of the window, either way

struct AnchorRow {
  const char* name;
  glm::vec2 at;     // place in the frame, 0..1 each way
  glm::vec2 inset;  // which way the margin pushes the panel in
};

const AnchorRow kAnchors[] = {
    {"top", {0.5f, 0.0f}, {0.0f, 1.0f}},
    {"bottom", {0.5f, 1.0f}, {0.0f, -1.0f}},
    {"center", {0.5f, 0.5f}, {0.0f, 0.0f}},
    {"top-left", {0.0f, 0.0f}, {1.0f, 1.0f}},
    {"top-right", {1.0f, 0.0f}, {-1.0f, 1.0f}},
    {"bottom-left", {0.0f, 1.0f}, {1.0f, -1.0f}},
    {"bottom-right", {1.0f, 1.0f}, {-1.0f, -1.0f}},
    {"left", {0.0f, 0.0f}, {1.0f, 1.0f}},
    {"right", {1.0f, 0.0f}, {-1.0f, 1.0f}},
};

}  // namespace

std::string UiLayout::Get(const Style& style, const std::string& key) {
  auto it = style.find(key);
  return it == style.end() ? std::string() : it->second;
}

float UiLayout::Fraction(const Style& style, const std::string& key, float fallback) {
  const std::string text = Get(style, key);
  if (text.empty()) return fallback;
  char* end = nullptr;
  const float v = std::strtof(text.c_str(), &end);
  if (end == text.c_str() || *end != '\0' || !(v > 0.0f) || v > 1.0f) return fallback;
  return v;
}

int UiLayout::GridColumns(const std::string& layout) {
  if (layout.rfind("grid:", 0) != 0) return 0;
  const int n = std::atoi(layout.c_str() + 5);
  return n >= 1 && n <= 12 ? n : 0;
}

UiLayout::Rect UiLayout::Frame(glm::vec2 display, float bannerStrip) {
  const float height = std::max(0.0f, display.y - bannerStrip);
  if (display.x <= display.y) return {{0.0f, 0.0f}, {display.x, height}};
  const float w = std::min(display.x, std::max(display.y * kColumnAspect, kMinColumn));
  return {{(display.x - w) * 0.5f, 0.0f}, {w, height}};
}

float UiLayout::BannerStrip(glm::vec2 display) { return kBannerStrip * Scale(display); }

std::string UiLayout::AnchorOf(const Style& style, glm::vec2 display) {
  if (display.x > display.y) {
    std::string wide = Get(style, "wide-anchor");
    if (!wide.empty()) return wide;
  }
  return Get(style, "anchor");
}

UiLayout::Rect UiLayout::TableArea(glm::vec2 display, const std::vector<Around>& around, float bannerStrip) {
  glm::vec2 lo(0.0f), hi(display.x, std::max(0.0f, display.y - bannerStrip));
  const glm::vec2 whole = hi;
  for (const Around& a : around) {
    const glm::vec2 max = a.drawn.min + a.drawn.size;
    if (a.anchor == "top")
      lo.y = std::max(lo.y, max.y);
    else if (a.anchor == "bottom")
      hi.y = std::min(hi.y, a.drawn.min.y);
    else if (a.anchor == "left")
      lo.x = std::max(lo.x, max.x);
    else if (a.anchor == "right")
      hi.x = std::min(hi.x, a.drawn.min.x);
  }
  if (hi.x - lo.x < kLeastTable * display.x || hi.y - lo.y < kLeastTable * display.y) return {{0.0f, 0.0f}, whole};
  return {lo, hi - lo};
}

float UiLayout::Scale(glm::vec2 display) {
  const Rect f = Frame(display);
  return std::clamp(std::min(f.size.x / 540.0f, f.size.y / 960.0f), 0.7f, 3.0f);
}

UiLayout::Placement UiLayout::Place(const Style& style, glm::vec2 display, float bannerStrip) {
  const std::string anchor = AnchorOf(style, display);
  const bool wide = display.x > display.y;
  const std::string widthKey = wide && !Get(style, "wide-width").empty() ? "wide-width" : "width";
  const bool overlay = Get(style, "bg") == "none";
  const Rect whole{{0.0f, 0.0f}, {display.x, std::max(0.0f, display.y - bannerStrip)}};
  Placement p;
  if (anchor == "banner") {
    // The strip below everything else, as wide as the window.
    p.pivot = {0.5f, 1.0f};
    p.anchorPoint = {display.x * 0.5f, display.y};
    p.width = display.x;
    p.height = p.maxHeight = BannerStrip(display);
    return p;
  }
  if (anchor == "fill") {
    const Rect f = overlay ? whole : Frame(display, bannerStrip);
    p.fill = true;
    p.pivot = {0.0f, 0.0f};
    p.width = f.size.x * Fraction(style, widthKey, 1.0f);
    p.height = f.size.y * Fraction(style, "height", 1.0f);
    p.anchorPoint = f.min + (f.size - glm::vec2(p.width, p.height)) * 0.5f;
    p.maxHeight = p.height;
    return p;
  }
  const Rect f = overlay ? whole : Frame(display, bannerStrip);
  const AnchorRow* row = &kAnchors[2];
  for (const AnchorRow& r : kAnchors)
    if (anchor == r.name) row = &r;
  const float margin = kMargin * Scale(display);
  const bool spans = anchor == "top" || anchor == "bottom";
  const bool column = anchor == "left" || anchor == "right";
  p.pivot = row->at;
  p.width = f.size.x * Fraction(style, widthKey, spans ? 1.0f : column ? kSideColumn : 0.9f);
  p.height = f.size.y * Fraction(style, "height", 0.0f);
  // A strip of a set height (in units at scale 1) whatever it shows: what
  // it leaves to the table then depends on the window alone.
  // It lies against the window's edge: the margin would be taken from the table.
  const float tall = spans ? std::strtof(Get(style, "tall").c_str(), nullptr) : 0.0f;
  if (tall > 0.0f) p.height = tall * Scale(display);
  p.anchorPoint = f.min + f.size * row->at + row->inset * (tall > 0.0f ? 0.0f : margin);
  p.maxHeight = std::max(0.0f, f.size.y - 2.0f * margin);
  if (column || p.height > p.maxHeight) p.height = p.maxHeight;
  return p;
}

}  // namespace fc
