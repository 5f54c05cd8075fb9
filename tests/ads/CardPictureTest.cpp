#include "platform/desktop/CardPicture.h"

#include <gtest/gtest.h>

#include "engine/InningsCharts.h"

namespace fc {
namespace {

ShareCard Card() {
  ShareCard c;
  c.team = "Copper Foxes";
  c.format = "T20";
  c.score = "64 for 1 in 26 balls";
  c.result = "Won by 9 wkts";
  c.worm = "target 60: 1:4 2:8 3:8w 4:14 5:20 6:26 12:40 18:52 26:64";
  return c;
}

struct Rgb3 {
  std::uint8_t r, g, b;
};

Rgb3 At(const std::vector<std::uint8_t>& rgb, int x, int y) {
  const std::size_t i = (static_cast<std::size_t>(y) * ShareCard::kWidth + static_cast<std::size_t>(x)) * 3;
  return {rgb[i], rgb[i + 1], rgb[i + 2]};
}

// The same innings gives the same picture each time (headless or in the
// window: nothing of the screen is in it); the worm's wickets are drawn in
// the ball's red; without the font the chart is drawn all the same; a worm
// that cannot be read is refused with its reason.
TEST(CardPicture, TheSameInningsGivesTheSamePictureWithItsWorm) {
  CardPicture painter;
  std::vector<std::uint8_t> first, again;
  std::string error;
  ASSERT_TRUE(painter.Paint(Card(), first, &error)) << error;
  ASSERT_TRUE(CardPicture().Paint(Card(), again, &error)) << error;
  ASSERT_EQ(first.size(), static_cast<std::size_t>(ShareCard::kWidth) * ShareCard::kHeight * 3);
  EXPECT_EQ(first, again);

  // Somewhere on the card a red wicket ball: red well over green and blue.
  bool red = false;
  for (int y = 0; y < ShareCard::kHeight && !red; ++y)
    for (int x = 360; x < ShareCard::kWidth && !red; ++x) {
      const Rgb3 p = At(first, x, y);
      red = p.r > 150 && p.g < 80 && p.b < 80;
    }
  EXPECT_TRUE(red) << "no wicket drawn";

  std::vector<std::uint8_t> bare;
  ASSERT_TRUE(CardPicture({"/nonexistent"}).Paint(Card(), bare, &error)) << error;
  EXPECT_NE(bare, first) << "the text is missing from the card with its font";

  ShareCard broken = Card();
  broken.worm = "1:4 2:8";
  EXPECT_FALSE(painter.Paint(broken, bare, &error));
  EXPECT_NE(error.find("worm"), std::string::npos) << error;
}

}  // namespace
}  // namespace fc
