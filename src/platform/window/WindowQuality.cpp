/*
 * Keeps the quality level in two parts: the chosen row of a fixed table, read live for shadows,
 * highlights and shading, and copies of its scale and sample count, which can lag behind that row.
 */
#include "platform/window/WindowQuality.h"

namespace fc {

const std::vector<WindowQuality::Level>& WindowQuality::Levels() {
  static const std::vector<Level> levels = {
      {"Low", 1.0f, 1, false, 0.0f, false},
      {"Medium", 0.75f, 2, true, 0.5f, true},
      {"High", 1.0f, 4, true, 1.0f, true},
  };
  return levels;
}

std::vector<std::string> WindowQuality::names() const {
  std::vector<std::string> out;
  for (const Level& l : Levels()) out.emplace_back(l.name);
  return out;
}

void WindowQuality::SetLevel(int index, bool applyExpensiveChanges) {
  if (index < 0 || index >= static_cast<int>(Levels().size())) return;
  level_ = index;
  // Going from High to Medium without the flag, settings() gives highlight 0.5 at once while 4
  // samples and scale 1.0 stay; choosing Medium again with the flag brings 2 and 0.75.
  if (applyExpensiveChanges) {
    sceneScale_ = Levels()[static_cast<std::size_t>(index)].sceneScale;
    samples_ = Levels()[static_cast<std::size_t>(index)].samples;
  }
}

bool WindowQuality::IsSoftwareRenderer(const std::string& renderer) {
  // Matches anywhere in the driver's string, and case counts.
  for (const char* name : {"llvmpipe", "softpipe", "swrast", "SwiftShader", "Software Rasterizer"})
    if (renderer.find(name) != std::string::npos) return true;
  return false;
}

void WindowQuality::ChooseFor(const std::string& renderer) {
  if (!IsSoftwareRenderer(renderer)) return;
  SetLevel(0, true);
  startNote_ = std::string(Levels()[0].name) + " chosen for the software renderer";
}

RenderSettings WindowQuality::settings() const {
  const Level& l = Levels()[static_cast<std::size_t>(level_)];
  return {l.shadows, l.highlight, l.perPixel};
}

}  // namespace fc
