/*
 * Places each mark of the frame over its cap, with letters sized from the cap's radius at its
 * depth. `FontPixels` does the projection and gives both size and middle; `Draw` skips marks for
 * which it returns 0, and picks the ink from the cap's brightness.
 */
#include "platform/window/CapMarks.h"

#include <algorithm>
#include <cmath>

#include <imgui.h>

#include "platform/window/TableView.h"

namespace fc {

namespace {

/// How much of the cap's width a label of so many letters takes.
float LetterFill(std::size_t letters) { return letters <= 1 ? 1.25f : letters == 2 ? 0.95f : 0.7f; }

}  // namespace

float CapMarks::FontPixels(const CapMark& m, const FrameView& frame, glm::vec2 display, float uiScale, glm::vec2* at) {
  const glm::mat4 viewProjection = frame.camera.projection * frame.camera.view;
  const glm::vec4 clip = viewProjection * glm::vec4(m.world, 1.0f);
  if (clip.w <= 0.01f) return 0.0f;  // behind the camera
  const glm::vec3 ndc = glm::vec3(clip) / clip.w;
  if (std::abs(ndc.x) > 1.2f || std::abs(ndc.y) > 1.2f) return 0.0f;
  // Written only for a mark that is seen; on the returns above `at` keeps its old value.
  if (at) *at = glm::vec2((ndc.x + 1.0f) * 0.5f * display.x, (1.0f - ndc.y) * 0.5f * display.y);
  const float perUnit = frame.camera.projection[1][1] * display.y * 0.5f / clip.w;
  // The limit is on the height of the letters, so it is turned into a font size: 12 / 0.72 is
  // about 16.7. A UI scale below 1 does not lower it.
  const float least = kLeastPixels * std::max(1.0f, uiScale) / kFigureHeight;
  // A cap of radius 0.5 at 80 pixels a unit gives 50 for one letter and 38 for two.
  return std::max(least, m.radius * perUnit * LetterFill(m.text.size()));
}

void CapMarks::Draw(ImDrawList& list, ImFont* font, const FrameView& frame, glm::vec2 display, float uiScale) {
  for (const CapMark& m : frame.marks) {
    glm::vec2 middle(0.0f);
    const float pixels = FontPixels(m, frame, display, uiScale, &middle);
    if (pixels <= 0.0f) continue;
    const char* text = m.text.c_str();
    const ImVec2 size = font->CalcTextSizeA(pixels, 1e6f, 0.0f, text);
    const ImVec2 at(middle.x - size.x * 0.5f, middle.y - size.y * 0.5f);
    // Brightness weighted as the eye sees it: pure yellow gives 0.89 and gets dark ink, pure red
    // 0.3 and gets light ink.
    const float light = 0.3f * m.capColour.r + 0.59f * m.capColour.g + 0.11f * m.capColour.b;
    const ImU32 ink = light > 0.55f ? IM_COL32(20, 24, 20, 255) : IM_COL32(250, 246, 232, 255);
    const ImU32 rim = light > 0.55f ? IM_COL32(255, 255, 255, 110) : IM_COL32(0, 0, 0, 140);
    const float o = std::max(1.0f, pixels / 22.0f);
    // Goes first, so that the ink covers all but the offset edge.
    list.AddText(font, pixels, ImVec2(at.x + o, at.y + o), rim, text);
    list.AddText(font, pixels, at, ink, text);
  }
}

}  // namespace fc
