/*
 * Draws a dark pill with a turning arc and a word, every measure a fraction of the given height so
 * that the mark scales as one.
 */
#include "platform/window/LoadingMark.h"

#include <imgui.h>

namespace fc {

void DrawLoadingMark(ImDrawList& dl, const ImVec2& right, float height) {
  const char* word = "loading";
  const float fontSize = height * 0.55f;
  ImFont* font = ImGui::GetFont();
  const float textWidth = font->CalcTextSizeA(fontSize, 1e9f, 0.0f, word).x;
  const float r = height * 0.22f;
  const float pad = height * 0.18f;
  // For a height of 20, r is 4.4 and pad 3.6, so the pill is 3.6 + 8.8 + 2.88 + 3.6 = 18.88 wide
  // plus the word.
  const float width = pad + 2.0f * r + pad * 0.8f + textWidth + pad;
  const ImVec2 min(right.x - width, right.y - height * 0.38f);
  const ImVec2 max(right.x, right.y + height * 0.38f);
  dl.AddRectFilled(min, max, IM_COL32(10, 24, 18, 210), height * 0.38f);

  // Three quarters of a ring, turning about once a second.
  const ImVec2 centre(min.x + pad + r, right.y);
  const float start = static_cast<float>(ImGui::GetTime()) * 6.2832f;
  dl.PathArcTo(centre, r, start, start + 4.71f, 16);
  dl.PathStroke(IM_COL32(240, 200, 90, 255), 0, height * 0.09f);
  dl.AddText(font, fontSize, ImVec2(centre.x + r + pad * 0.8f, right.y - fontSize * 0.5f), IM_COL32(235, 235, 225, 255),
             word);
}

}  // namespace fc
