// The banner keeps its strip: in every window size the game's screens are
// laid out above it, so it covers no control.
#include <string>
#include <vector>

#include <imgui.h>
#include <imgui_internal.h>

#include <gtest/gtest.h>

#include "ads/OutreachScene.h"
#include "platform/window/UiLayout.h"
#include "window/ImGuiHarness.h"

namespace fc {
namespace {

struct Size {
  float w, h;
};

/// The rectangle ImGui drew a top-level screen in, in the last frame.
bool ScreenRect(const std::string& id, glm::vec2& min, glm::vec2& max) {
  ImGuiWindow* w = ImGui::FindWindowByName(("##screen_" + id).c_str());
  if (!w || !w->WasActive) return false;
  min = {w->Pos.x, w->Pos.y};
  max = {w->Pos.x + w->Size.x, w->Pos.y + w->Size.y};
  return true;
}

/// Every shown screen but the banner ends above the banner's strip, and the
/// strip lies along the bottom edge, as tall as its hint.
void ExpectBannerCoversNothing(UiModel& ui, glm::vec2 display, const std::string& where) {
  test::ImGuiHarness h(display);
  h.Settle(ui);
  glm::vec2 bmin, bmax;
  ASSERT_TRUE(ScreenRect("adBanner", bmin, bmax)) << where;
  const float strip = UiLayout::BannerStrip(display);
  EXPECT_NEAR(bmax.y, display.y, 0.5f) << where;
  EXPECT_NEAR(bmax.y - bmin.y, strip, 0.5f) << where;
  EXPECT_NEAR(bmax.x - bmin.x, display.x, 0.5f) << where << ": the strip spans the window";
  // Its button lies inside the strip: it reached 4 to 6 px past the
  // window's bottom edge.
  const auto* get = h.painter.WhereIs("adBannerGet");
  ASSERT_TRUE(get) << where;
  EXPECT_GE(get->min.y, bmin.y - 0.5f) << where;
  EXPECT_LE(get->max.y, display.y + 0.5f) << where << ": the banner's button is clipped by the window's edge";
  int screens = 0;
  for (auto& w : ui.all()) {
    if (!w->parent().empty() || w->kind() != WidgetKind::Panel || !w->shown || w->id() == "adBanner") continue;
    glm::vec2 min, max;
    if (!ScreenRect(w->id(), min, max)) continue;
    ++screens;
    EXPECT_LE(max.y, bmin.y + 0.5f) << where << ": " << w->id() << " reaches into the banner's strip";
  }
  EXPECT_GT(screens, 0) << where;
  // And the part of every control that is drawn (a long screen scrolls and
  // clips the rest) is above the strip.
  for (auto& w : ui.all()) {
    if (w->kind() != WidgetKind::Button || !ui.IsVisible(w->id()) || w->parent() == "adBanner") continue;
    const Widget* top = w.get();
    while (!top->parent().empty()) top = ui.Find(top->parent());
    glm::vec2 min, max;
    const auto* a = h.painter.WhereIs(w->id());
    if (!a || !ScreenRect(top->id(), min, max) || a->min.y >= max.y) continue;
    EXPECT_LE(std::min(a->max.y, max.y), bmin.y + 0.5f) << where << ": " << w->id();
  }
}

class BannerStrip : public testing::TestWithParam<Size> {};

TEST_P(BannerStrip, TheMenuMatchAndGameOverScreensLeaveTheBannerItsStrip) {
  const glm::vec2 display(GetParam().w, GetParam().h);
  test::OutreachScene s;
  s.Seconds(4.0);
  ASSERT_TRUE(s.Visible("adBannerGet"));
  ExpectBannerCoversNothing(s.f.ui(), display, "menu");
  s.StartT20();
  s.f.Frames(1);
  ExpectBannerCoversNothing(s.f.ui(), display, "match");
  for (int i = 0; i < 120; ++i) ScoreManager::instance(s.f.scene()).AddBall(1);
  s.f.Frames(2);
  ASSERT_TRUE(s.Visible("gameOverPanel"));
  ExpectBannerCoversNothing(s.f.ui(), display, "game over");
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, BannerStrip,
                         testing::Values(Size{540, 960}, Size{360, 640}, Size{1280, 720}, Size{800, 480},
                                         Size{240, 320}, Size{1920, 1080}));

}  // namespace
}  // namespace fc
