#include "platform/window/EllipsisText.h"

#include <imgui.h>

namespace fc {

namespace {

constexpr const char* kEllipsis = "\xE2\x80\xA6";  // …

bool Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u; }

}  // namespace

const std::string& EllipsisText::Fit(const std::string& text, float room) {
  if (text.find('\n') != std::string::npos || ImGui::CalcTextSize(text.c_str()).x <= room) return text;
  const float left = room - ImGui::CalcTextSize(kEllipsis).x;
  // The longest start that fits, by halving over byte offsets and moving
  // each back to the start of its character.
  std::size_t lo = 0, hi = text.size();
  while (lo < hi) {
    std::size_t mid = (lo + hi + 1) / 2;
    while (mid > lo && mid < text.size() && Continuation(text[mid])) --mid;
    if (mid == lo) {
      // No character boundary between lo and hi but hi's own: try it.
      std::size_t next = lo + 1;
      while (next < text.size() && Continuation(text[next])) ++next;
      if (next <= hi && ImGui::CalcTextSize(text.data(), text.data() + next).x <= left)
        lo = next;
      else
        hi = lo;
      continue;
    }
    if (ImGui::CalcTextSize(text.data(), text.data() + mid).x <= left)
      lo = mid;
    else
      hi = mid - 1;
  }
  cut_.assign(text, 0, lo);
  cut_ += kEllipsis;
  return cut_;
}

}  // namespace fc
