/*
 * Checks the arithmetic that places screens in a window, with no window opened: plain sizes and
 * style hints go in, and positions and sizes in pixels come out. Place is tried on a table of
 * styles in a tall and a wide window, then with a banner strip held back. TableArea gets
 * rectangles already placed and must return what they leave for the table. Scale and the grid's
 * column count are checked on their own.
 */
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/window/UiLayout.h"

namespace fc {
namespace {

// The scale is exactly 1 at this size, so the phone's expected numbers can be read without
// converting them.
constexpr glm::vec2 kPhone{540.0f, 960.0f};
// The desktop's margin of 11.25 is 12 * 900 / 960, and its column of 675 is centred by leaving
// (1600 - 675) / 2 = 462.5 on either side.
constexpr glm::vec2 kDesktop{1600.0f, 900.0f};

struct PlaceCase {
  const char* name;
  WidgetStyle style;
  glm::vec2 display;
  glm::vec2 at;  // anchor point
  // The point of the screen, as a fraction of its own size, that lies on the anchor point. In the
  // Corners case {1, 1} on (528, 948) with a width of 270 makes the screen span x from 258 to 528.
  glm::vec2 pivot;
  // A centred screen without a usable width gets 486, nine tenths of the phone's 540.
  float width;
  // 0 is expected for a strip or card whose style gives no usable height. A column beside the
  // table gets the window less both margins: 900 - 2 * 11.25 = 877.5.
  float height;
};

// GoogleTest finds this by its argument's type, so it must stay in the namespace of PlaceCase.
// Failures then show the case's name instead of its raw bytes.
void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class Placing : public testing::TestWithParam<PlaceCase> {};

TEST_P(Placing, PutsTheScreenWhereItsHintsSay) {
  const PlaceCase& c = GetParam();
  const UiLayout::Placement p = UiLayout::Place(c.style, c.display);
  EXPECT_FLOAT_EQ(p.anchorPoint.x, c.at.x);
  EXPECT_FLOAT_EQ(p.anchorPoint.y, c.at.y);
  EXPECT_EQ(p.pivot, c.pivot);
  EXPECT_FLOAT_EQ(p.width, c.width);
  EXPECT_FLOAT_EQ(p.height, c.height);
}

// On the phone the margin is 12, on the desktop 11.25; its column is 675 wide from x 462.5.
INSTANTIATE_TEST_SUITE_P(
    Table, Placing,
    testing::Values(
        PlaceCase{"FillCoversThePhone", {.anchor = Anchor::Fill}, kPhone, {0, 0}, {0, 0}, 540, 960},
        PlaceCase{"TopSpansTheWidth", {.anchor = Anchor::Top}, kPhone, {270, 12}, {0.5f, 0}, 540, 0},
        PlaceCase{"BottomSitsOnTheEdge", {.anchor = Anchor::Bottom}, kPhone, {270, 948}, {0.5f, 1}, 540, 0},
        PlaceCase{"CentreIsTheDefault", {}, kPhone, {270, 480}, {0.5f, 0.5f}, 486, 0},
        PlaceCase{"Fractions",
                  {.anchor = Anchor::Center, .width = 0.5f, .height = 0.25f},
                  kPhone,
                  {270, 480},
                  {0.5f, 0.5f},
                  270,
                  240},
        PlaceCase{"Corners", {.anchor = Anchor::BottomRight, .width = 0.5f}, kPhone, {528, 948}, {1, 1}, 270, 0},
        PlaceCase{"BadFractionsFallBack",
                  {.anchor = Anchor::Center, .width = -0.5f, .height = 2.0f},
                  kPhone,
                  {270, 480},
                  {0.5f, 0.5f},
                  486,
                  0},
        PlaceCase{"AWideWindowGetsAColumn", {.anchor = Anchor::Fill}, kDesktop, {462.5f, 0}, {0, 0}, 675, 900},
        PlaceCase{"OverlaysStillSpanAWideWindow",
                  {.anchor = Anchor::Fill, .bg = Background::None},
                  kDesktop,
                  {0, 0},
                  {0, 0},
                  1600,
                  900},
        // The strip over the table in a tall window is a column beside it in a wide one.
        PlaceCase{"AStripStaysAStripWhenTall",
                  {.anchor = Anchor::Top, .wideAnchor = Anchor::Left, .bg = Background::None},
                  kPhone,
                  {270, 12},
                  {0.5f, 0},
                  540,
                  0},
        PlaceCase{"AStripBecomesAColumnWhenWide",
                  {.anchor = Anchor::Top, .wideAnchor = Anchor::Left, .bg = Background::None},
                  kDesktop,
                  {11.25f, 11.25f},
                  {0, 0},
                  480,
                  877.5f},
        PlaceCase{"ARightColumnHasItsOwnWidth",
                  {.anchor = Anchor::Bottom, .wideAnchor = Anchor::Right, .wideWidth = 0.25f, .bg = Background::None},
                  kDesktop,
                  {1588.75f, 11.25f},
                  {1, 0},
                  400,
                  877.5f},
        PlaceCase{"TheBannerIsTheBottomStrip", {.anchor = Anchor::Banner}, kPhone, {270, 960}, {0.5f, 1}, 540, 50}),
    [](const testing::TestParamInfo<PlaceCase>& i) { return std::string(i.param.name); });

TEST(UiLayout, ABannerKeepsItsStripFromEveryOtherScreen) {
  // The strip's height is asked for, not written out, so the sums below follow it. A strip of 50
  // would put the bottom screen's edge at 960 - 50 - 12 = 898 and leave a filling one 910.
  const float banner = UiLayout::BannerStrip(kPhone);
  const UiLayout::Placement bottom = UiLayout::Place({.anchor = Anchor::Bottom}, kPhone, banner);
  EXPECT_FLOAT_EQ(bottom.anchorPoint.y, 960.0f - banner - 12.0f);
  const UiLayout::Placement fill = UiLayout::Place({.anchor = Anchor::Fill}, kPhone, banner);
  EXPECT_FLOAT_EQ(fill.height, 960.0f - banner);
  // A screen with no background is placed by a rule of its own in wide windows, so it is checked
  // apart from the plain filling one.
  const UiLayout::Placement overlay = UiLayout::Place({.anchor = Anchor::Fill, .bg = Background::None}, kPhone, banner);
  EXPECT_FLOAT_EQ(overlay.height, 960.0f - banner);
}

TEST(UiLayout, TheTableGetsWhatTheScreensAroundItLeave) {
  using R = UiLayout::Rect;
  struct Case {
    const char* name;
    glm::vec2 display;
    // Each rectangle is a corner and a size, not two corners: {0, 760} with {540, 200} ends at y =
    // 960. The anchor tells which side of the table it takes from.
    std::vector<UiLayout::Around> around;
    float banner;
    R want;
  };
  const Case cases[] = {
      {"nothing around: the whole window", kPhone, {}, 0.0f, {{0, 0}, {540, 960}}},
      {"a strip above and panels below",
       kPhone,
       {{{{0, 0}, {540, 180}}, Anchor::Top}, {{{0, 760}, {540, 200}}, Anchor::Bottom}},
       0.0f,
       {{0, 180}, {540, 580}}},
      {"the banner strip is never the table's",
       kPhone,
       {{{{0, 0}, {540, 180}}, Anchor::Top}},
       50.0f,
       {{0, 180}, {540, 730}}},
      {"columns either side",
       kDesktop,
       {{{{0, 0}, {480, 900}}, Anchor::Left}, {{{1120, 0}, {480, 900}}, Anchor::Right}},
       0.0f,
       {{480, 0}, {640, 900}}},
      {"a centred card takes nothing", kPhone, {{{{30, 300}, {480, 200}}, Anchor::Center}}, 0.0f, {{0, 0}, {540, 960}}},
      {"squeezed too far: the whole window back",
       kPhone,
       {{{{0, 0}, {540, 500}}, Anchor::Top}, {{{0, 520}, {540, 440}}, Anchor::Bottom}},
       0.0f,
       {{0, 0}, {540, 960}}},
  };
  // The strip ending at 180 and the panels starting at 760 leave 580, and a banner of 50 leaves
  // 960 - 180 - 50 = 730. In the squeezed case only the 20 between 500 and 520 would remain, so
  // the whole window is given back.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const R got = UiLayout::TableArea(c.display, c.around, c.banner);
    // Exact comparison works here because the expected values are whole numbers, which floats of
    // this size hold without rounding.
    EXPECT_EQ(got.min, c.want.min);
    EXPECT_EQ(got.size, c.want.size);
  }
}

TEST(UiLayout, ScaleFollowsTheWindowWithinLimits) {
  EXPECT_FLOAT_EQ(UiLayout::Scale(kPhone), 1.0f);
  EXPECT_FLOAT_EQ(UiLayout::Scale({1080.0f, 1920.0f}), 2.0f);
  // 100 / 960 would be about 0.1, so the answer is the lower limit.
  EXPECT_FLOAT_EQ(UiLayout::Scale({100.0f, 100.0f}), 0.7f);
}

TEST(UiLayout, GridColumns) {
  // 0 is the answer for no usable grid: a count of 0 or 13 is refused, not clamped, and a row
  // gives 0 even with a count of 3.
  EXPECT_EQ(UiLayout::GridColumns({.layout = Layout::Grid, .columns = 3}), 3);
  EXPECT_EQ(UiLayout::GridColumns({.layout = Layout::Grid, .columns = 0}), 0);
  EXPECT_EQ(UiLayout::GridColumns({.layout = Layout::Grid, .columns = 13}), 0);
  EXPECT_EQ(UiLayout::GridColumns({.layout = Layout::Row, .columns = 3}), 0);
}

}  // namespace
}  // namespace fc
