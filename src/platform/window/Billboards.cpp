/*
 * Projects each of the frame's texts from the table into the window and draws it with an outline,
 * its size, fade and drift worked out from its age. The age is the game time less the time kept in
 * `born_`, which is filled when an id is first met and dropped once the id is missing from a
 * frame. Calls are not projected: `Draw` only picks the newest while it goes through the texts,
 * and hands it to `DrawCall` after the loop, so it lies over the labels.
 */
#include "platform/window/Billboards.h"

#include <algorithm>
#include <cmath>

#include <imgui.h>

#include "platform/window/TableView.h"
#include "platform/window/UiTheme.h"

namespace fc {

namespace {

constexpr float kWorldHeight = 0.6f;  // height of a size-1 text, in table units
constexpr double kPopSeconds = 0.18;
constexpr double kDriftSeconds = 1.5;
constexpr float kDriftPixels = 28.0f;
constexpr double kCallSeconds = 1.4;  // as long as the call's text lives

ImU32 Colour32(const ImVec4& c, float alpha) {
  return ImGui::ColorConvertFloat4ToU32(ImVec4(c.x, c.y, c.z, c.w * alpha));
}

// The eight shadow copies go first, or they would cover the ink. The outline grows with the
// letters: 1 pixel up to a size of 18, 2 pixels at 36.
void Outlined(ImDrawList& list, ImFont* font, float pixels, ImVec2 at, ImU32 shadow, ImU32 ink, const char* text) {
  const float o = std::max(1.0f, pixels / 18.0f);
  const float offsets[8][2] = {{-o, 0}, {o, 0}, {0, -o}, {0, o}, {-o, -o}, {o, o}, {-o, o}, {o, -o}};
  for (auto& d : offsets) list.AddText(font, pixels, ImVec2(at.x + d[0], at.y + d[1]), shadow, text);
  list.AddText(font, pixels, at, ink, text);
}

}  // namespace

void Billboards::DrawCall(ImDrawList& list, ImFont* font, const Billboard& call, const TableArea& area,
                          glm::vec2 display, double age) {
  // The area is given in shares of the window, so this makes window units of it.
  const glm::vec2 lo = area.min * display, hi = area.max * display;
  const glm::vec2 room = hi - lo;
  if (room.x <= 0.0f || room.y <= 0.0f) return;
  const char* text = call.text.c_str();
  // As large as the area's width allows, and no taller than a tenth of it.
  const ImVec2 unit = font->CalcTextSizeA(100.0f, 1e6f, 0.0f, text);
  // The text was measured at size 100, so the fit is a plain proportion. In an area of 800 by 600,
  // a text 400 wide could be 172 by width, but the height holds it to 66. The floor of 20 below
  // wins over both limits in a tiny area.
  float pixels = std::min(room.x * 0.86f / std::max(unit.x, 1.0f) * 100.0f, room.y * 0.11f);
  pixels = std::max(pixels, 20.0f);
  // Starts at one and a half times the size and shrinks to it in 0.18 s. It comes after the
  // fitting, so the text may briefly be larger than the limits above.
  const float pop = age < kPopSeconds ? 1.0f + 0.5f * static_cast<float>(1.0 - age / kPopSeconds) : 1.0f;
  pixels *= pop;
  // Full until 1.05 s, half at 1.225 s, gone at 1.4 s.
  const float fade = static_cast<float>(std::clamp((kCallSeconds - age) / 0.35, 0.0, 1.0));
  const ImVec2 size = font->CalcTextSizeA(pixels, 1e6f, 0.0f, text);
  // Uses the size with the pop in it, so the text shrinks around its own middle, 38% of the way
  // down the area.
  const ImVec2 at(lo.x + (room.x - size.x) * 0.5f, lo.y + room.y * 0.38f - size.y * 0.5f);
  // A dark band behind it, so it reads over the caps and the ball.
  const float pad = pixels * 0.25f;
  list.AddRectFilled(ImVec2(lo.x, at.y - pad * 0.5f), ImVec2(hi.x, at.y + size.y + pad * 0.5f),
                     Colour32(ImVec4(0.0f, 0.04f, 0.02f, 0.55f), fade));
  Outlined(list, font, pixels, at, Colour32(ImVec4(0.0f, 0.0f, 0.0f, 0.9f), fade),
           Colour32(UiTheme::Present(call.colour), fade), text);
}

void Billboards::Draw(ImDrawList& list, ImFont* font, const FrameView& frame, glm::vec2 display, double gameTime,
                      float uiScale) {
  std::vector<const void*>& present = present_;
  present.clear();
  const glm::mat4 viewProjection = frame.camera.projection * frame.camera.view;
  const Billboard* call = nullptr;  // the newest call: a call replaces the one before
  double callBorn = 0.0;
  for (const Billboard& b : frame.texts) {
    // Noted before any `continue` below, so a text that is blinked off or outside the window keeps
    // its birth time and doesn't pop in again.
    present.push_back(b.id);
    // `try_emplace` leaves an existing entry alone, so this is the time of the first sighting.
    const double born = born_.try_emplace(b.id, gameTime).first->second;
    const double age = gameTime - born;
    if (b.call) {
      // Of calls born in the same frame, the later in the list wins.
      if (!call || born >= callBorn) {
        call = &b;
        callBorn = born;
      }
      continue;
    }
    // A cycle of 0.4 s, shown for about the first 0.25 s. It runs on the game time and not on the
    // age, so all flashing texts blink together.
    if (b.flashing && std::fmod(gameTime * 2.5, 1.0) > 0.62) continue;

    const glm::vec4 clip = viewProjection * glm::vec4(b.world, 1.0f);
    if (clip.w <= 0.01f) continue;  // behind the camera
    const glm::vec3 ndc = glm::vec3(clip) / clip.w;
    // The margin beyond 1 keeps a label whose middle is just outside the window but whose letters
    // still reach in.
    if (std::abs(ndc.x) > 1.3f || std::abs(ndc.y) > 1.3f) continue;

    // Pixels a table unit covers at this depth, from the projection's focal length.
    const float perUnit = frame.camera.projection[1][1] * display.y * 0.5f / clip.w;
    const float pop = age < kPopSeconds ? 1.0f + 0.35f * static_cast<float>(1.0 - age / kPopSeconds) : 1.0f;
    // With a focal length of 2, a window 800 high and a depth of 16, a table unit covers 50 pixels
    // and a size-1 text gets 30. The pop is applied after the clamp and may pass the upper limit
    // for a moment.
    const float pixels = std::clamp(kWorldHeight * b.size * perUnit, 12.0f * uiScale, 140.0f * uiScale) * pop;
    const float alpha = static_cast<float>(std::min(1.0, age / (kPopSeconds * 0.7)));
    // Rises 14 scaled pixels by 0.75 s and 28 by 1.5 s, then stays there.
    const float drift = kDriftPixels * uiScale * static_cast<float>(std::min(age, kDriftSeconds) / kDriftSeconds);

    const char* text = b.text.c_str();
    const ImVec2 size = font->CalcTextSizeA(pixels, 1e6f, 0.0f, text);
    const ImVec2 at((ndc.x + 1.0f) * 0.5f * display.x - size.x * 0.5f,
                    (1.0f - ndc.y) * 0.5f * display.y - size.y * 0.5f - drift);
    Outlined(list, font, pixels, at, Colour32(ImVec4(0.0f, 0.04f, 0.02f, 0.85f), alpha),
             Colour32(UiTheme::Present(b.colour), alpha), text);
  }
  if (call) DrawCall(list, font, *call, frame.area, display, gameTime - callBorn);
  // Forgets texts that are gone, so an id that comes back later pops in afresh.
  for (auto it = born_.begin(); it != born_.end();)
    it = std::find(present.begin(), present.end(), it->first) != present.end() ? std::next(it) : born_.erase(it);
}

}  // namespace fc
