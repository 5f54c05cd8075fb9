#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "platform/window/UiLayout.h"

namespace fc {
namespace {

constexpr glm::vec2 kPhone{540.0f, 960.0f};
constexpr glm::vec2 kDesktop{1600.0f, 900.0f};

struct PlaceCase {
  const char* name;
  UiLayout::Style style;
  glm::vec2 display;
  glm::vec2 at;      // anchor point
  glm::vec2 pivot;
  float width;
  float height;
};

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

// On the phone the margin is 12; the desktop's column is 675 wide from x 462.5.
INSTANTIATE_TEST_SUITE_P(
    Table, Placing,
    testing::Values(
        PlaceCase{"FillCoversThePhone", {{"anchor", "fill"}}, kPhone, {0, 0}, {0, 0}, 540, 960},
        PlaceCase{"TopSpansTheWidth", {{"anchor", "top"}}, kPhone, {270, 12}, {0.5f, 0}, 540, 0},
        PlaceCase{"BottomSitsOnTheEdge", {{"anchor", "bottom"}}, kPhone, {270, 948}, {0.5f, 1}, 540, 0},
        PlaceCase{"CentreIsTheDefault", {}, kPhone, {270, 480}, {0.5f, 0.5f}, 486, 0},
        PlaceCase{"Fractions", {{"anchor", "center"}, {"width", "0.5"}, {"height", "0.25"}}, kPhone, {270, 480},
                  {0.5f, 0.5f}, 270, 240},
        PlaceCase{"Corners", {{"anchor", "bottom-right"}, {"width", "0.5"}}, kPhone, {528, 948}, {1, 1}, 270, 0},
        PlaceCase{"BadFractionsFallBack", {{"anchor", "center"}, {"width", "wide"}, {"height", "2"}}, kPhone,
                  {270, 480}, {0.5f, 0.5f}, 486, 0},
        PlaceCase{"UnknownAnchorIsCentred", {{"anchor", "middle"}}, kPhone, {270, 480}, {0.5f, 0.5f}, 486, 0},
        PlaceCase{"AWideWindowGetsAColumn", {{"anchor", "fill"}}, kDesktop, {462.5f, 0}, {0, 0}, 675, 900},
        PlaceCase{"OverlaysStillSpanAWideWindow", {{"anchor", "fill"}, {"bg", "none"}}, kDesktop, {0, 0}, {0, 0},
                  1600, 900}),
    [](const testing::TestParamInfo<PlaceCase>& i) { return std::string(i.param.name); });

TEST(UiLayout, ScaleFollowsTheWindowWithinLimits) {
  EXPECT_FLOAT_EQ(UiLayout::Scale(kPhone), 1.0f);
  EXPECT_FLOAT_EQ(UiLayout::Scale({1080.0f, 1920.0f}), 2.0f);
  EXPECT_FLOAT_EQ(UiLayout::Scale({100.0f, 100.0f}), 0.7f);
}

TEST(UiLayout, GridColumns) {
  EXPECT_EQ(UiLayout::GridColumns("grid:3"), 3);
  EXPECT_EQ(UiLayout::GridColumns("grid:0"), 0);
  EXPECT_EQ(UiLayout::GridColumns("grid:x"), 0);
  EXPECT_EQ(UiLayout::GridColumns("row"), 0);
}

}  // namespace
}  // namespace fc
