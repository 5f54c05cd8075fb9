#include "platform/window/Billboards.h"

#include <algorithm>
#include <cmath>

#include <imgui.h>

#include "platform/window/TableView.h"
#include "platform/window/UiTheme.h"

namespace fc {

namespace {

constexpr float kWorldHeight = 0.6f;   // height of a size-1 text, in table units
constexpr double kPopSeconds = 0.18;
constexpr double kDriftSeconds = 1.5;
constexpr float kDriftPixels = 28.0f;

ImU32 Colour32(const ImVec4& c, float alpha) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.x, c.y, c.z, c.w * alpha)); }

}  // namespace

void Billboards::Draw(ImDrawList& list, ImFont* font, const FrameView& frame, glm::vec2 display, double gameTime,
                      float uiScale) {
  std::vector<const void*>& present = present_;
  present.clear();
  const glm::mat4 viewProjection = frame.camera.projection * frame.camera.view;
  for (const Billboard& b : frame.texts) {
    present.push_back(b.id);
    const double born = born_.try_emplace(b.id, gameTime).first->second;
    const double age = gameTime - born;
    if (b.flashing && std::fmod(gameTime * 2.5, 1.0) > 0.62) continue;

    const glm::vec4 clip = viewProjection * glm::vec4(b.world, 1.0f);
    if (clip.w <= 0.01f) continue;  // behind the camera
    const glm::vec3 ndc = glm::vec3(clip) / clip.w;
    if (std::abs(ndc.x) > 1.3f || std::abs(ndc.y) > 1.3f) continue;

    // Pixels a table unit covers at this depth, from the projection's focal length.
    const float perUnit = frame.camera.projection[1][1] * display.y * 0.5f / clip.w;
    const float pop = age < kPopSeconds ? 1.0f + 0.35f * static_cast<float>(1.0 - age / kPopSeconds) : 1.0f;
    const float pixels = std::clamp(kWorldHeight * b.size * perUnit, 12.0f * uiScale, 140.0f * uiScale) * pop;
    const float alpha = static_cast<float>(std::min(1.0, age / (kPopSeconds * 0.7)));
    const float drift = kDriftPixels * uiScale * static_cast<float>(std::min(age, kDriftSeconds) / kDriftSeconds);

    const char* text = b.text.c_str();
    const ImVec2 size = font->CalcTextSizeA(pixels, 1e6f, 0.0f, text);
    const ImVec2 at((ndc.x + 1.0f) * 0.5f * display.x - size.x * 0.5f,
                    (1.0f - ndc.y) * 0.5f * display.y - size.y * 0.5f - drift);
    const float o = std::max(1.0f, pixels / 18.0f);
    const ImU32 shadow = Colour32(ImVec4(0.0f, 0.04f, 0.02f, 0.85f), alpha);
    const float offsets[8][2] = {{-o, 0}, {o, 0}, {0, -o}, {0, o}, {-o, -o}, {o, o}, {-o, o}, {o, -o}};
    for (auto& d : offsets) list.AddText(font, pixels, ImVec2(at.x + d[0], at.y + d[1]), shadow, text);
    list.AddText(font, pixels, at, Colour32(UiTheme::Present(b.colour), alpha), text);
  }
  for (auto it = born_.begin(); it != born_.end();)
    it = std::find(present.begin(), present.end(), it->first) != present.end() ? std::next(it) : born_.erase(it);
}

}  // namespace fc
