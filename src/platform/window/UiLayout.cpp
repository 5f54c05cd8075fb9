#include "platform/window/UiLayout.h"

#include <algorithm>
#include <cstdlib>

namespace fc {

namespace {

constexpr float kMargin = 12.0f;           // between a panel and the frame's edge, at scale 1
constexpr float kColumnAspect = 0.75f;     // width / height of the column of a wide window
constexpr float kMinColumn = 480.0f;

struct AnchorRow {
  const char* name;
  glm::vec2 at;     // place in the frame, 0..1 each way
  glm::vec2 inset;  // which way the margin pushes the panel in
};

const AnchorRow kAnchors[] = {
    {"top", {0.5f, 0.0f}, {0.0f, 1.0f}},        {"bottom", {0.5f, 1.0f}, {0.0f, -1.0f}},
    {"center", {0.5f, 0.5f}, {0.0f, 0.0f}},     {"top-left", {0.0f, 0.0f}, {1.0f, 1.0f}},
    {"top-right", {1.0f, 0.0f}, {-1.0f, 1.0f}}, {"bottom-left", {0.0f, 1.0f}, {1.0f, -1.0f}},
    {"bottom-right", {1.0f, 1.0f}, {-1.0f, -1.0f}},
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

UiLayout::Rect UiLayout::Frame(glm::vec2 display) {
  if (display.x <= display.y) return {{0.0f, 0.0f}, display};
  const float w = std::min(display.x, std::max(display.y * kColumnAspect, kMinColumn));
  return {{(display.x - w) * 0.5f, 0.0f}, {w, display.y}};
}

float UiLayout::Scale(glm::vec2 display) {
  const Rect f = Frame(display);
  return std::clamp(std::min(f.size.x / 540.0f, f.size.y / 960.0f), 0.7f, 3.0f);
}

UiLayout::Placement UiLayout::Place(const Style& style, glm::vec2 display) {
  const std::string anchor = Get(style, "anchor");
  const bool overlay = Get(style, "bg") == "none";
  Placement p;
  if (anchor == "fill") {
    const Rect f = overlay ? Rect{{0.0f, 0.0f}, display} : Frame(display);
    p.fill = true;
    p.pivot = {0.0f, 0.0f};
    p.width = f.size.x * Fraction(style, "width", 1.0f);
    p.height = f.size.y * Fraction(style, "height", 1.0f);
    p.anchorPoint = f.min + (f.size - glm::vec2(p.width, p.height)) * 0.5f;
    p.maxHeight = p.height;
    return p;
  }
  const Rect f = overlay ? Rect{{0.0f, 0.0f}, display} : Frame(display);
  const AnchorRow* row = &kAnchors[2];
  for (const AnchorRow& r : kAnchors)
    if (anchor == r.name) row = &r;
  const float margin = kMargin * Scale(display);
  const bool spans = anchor == "top" || anchor == "bottom";
  p.pivot = row->at;
  p.width = f.size.x * Fraction(style, "width", spans ? 1.0f : 0.9f);
  p.height = f.size.y * Fraction(style, "height", 0.0f);
  p.anchorPoint = f.min + f.size * row->at + row->inset * margin;
  p.maxHeight = std::max(0.0f, f.size.y - 2.0f * margin);
  if (p.height > p.maxHeight) p.height = p.maxHeight;
  return p;
}

}  // namespace fc
