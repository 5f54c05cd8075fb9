// The squares a frame draws again: what is marked is exactly what the
// rectangles cover, cut at the window's edges.
#include <vector>

#include <gtest/gtest.h>

#include "platform/window/TileMask.h"

namespace fc {
namespace {

/// Every pixel row and column of each square, counted once per rectangle.
std::vector<int> Covered(const TileMask& mask, const std::vector<glm::ivec4>& rects) {
  // One counter a square, row after row: the square at column c of row r is at r * across + c.
  std::vector<int> covered(static_cast<std::size_t>(mask.across() * mask.down()), 0);
  for (const glm::ivec4& q : rects) {
    EXPECT_GT(q.z, 0);
    EXPECT_GT(q.w, 0);
    // A rectangle is x, y, width, height. In the window of 37 by 29 the mark runs to 50 both ways,
    // yet the rectangle may not pass 37 and 29.
    EXPECT_LE(q.x + q.z, mask.pixels().x) << "a rectangle past the window's right edge";
    EXPECT_LE(q.y + q.w, mask.pixels().y) << "a rectangle past the window's bottom edge";
    // Steps of one side touch each square once, even one cut short by the window's edge, as long
    // as rectangles start at a square's corner.
    for (int y = q.y; y < q.y + q.w; y += TileMask::kSide)
      for (int x = q.x; x < q.x + q.z; x += TileMask::kSide)
        ++covered[static_cast<std::size_t>((y / TileMask::kSide) * mask.across() + x / TileMask::kSide)];
  }
  return covered;
}

TEST(TileMask, TheRectanglesCoverTheMarkedSquaresOnceAndNothingElse) {
  const struct Case {
    const char* what;
    glm::ivec2 window;
    std::vector<glm::vec4> marks;  ///< lo.x, lo.y, hi.x, hi.y in pixels
    // An upper limit, not an exact count: fewer rectangles pass if they still cover the marks.
    // With 0, no rectangle may come out.
    std::size_t mostRects;
  } cases[] = {
      {"one square", {100, 100}, {{20, 20, 21, 21}}, 1},
      {"a block of squares is one rectangle", {200, 200}, {{10, 10, 70, 60}}, 1},
      {"two blocks apart", {200, 200}, {{0, 0, 20, 20}, {100, 100, 130, 140}}, 2},
      {"an L is two", {200, 200}, {{0, 0, 60, 20}, {0, 20, 20, 60}}, 2},
      {"the window's ragged edges", {37, 29}, {{30, 20, 50, 50}}, 1},
      {"a mark past every edge", {50, 40}, {{-10, -10, 500, 500}}, 1},
      {"nothing marked, or a mark outside", {64, 64}, {{100, 100, 120, 120}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TileMask mask;
    // Reset gives the mask its window, so it comes before the marks that are cut to it.
    mask.Reset(c.window);
    for (const glm::vec4& m : c.marks) mask.Mark({m.x, m.y}, {m.z, m.w});
    std::vector<glm::ivec4> rects;
    mask.Rects(rects);
    EXPECT_LE(rects.size(), c.mostRects);
    const std::vector<int> covered = Covered(mask, rects);
    // Unmarked squares are checked too. A count of 2 means that rectangles overlap, and a 1 on an
    // unmarked square that one reaches too far.
    for (int r = 0; r < mask.down(); ++r)
      for (int col = 0; col < mask.across(); ++col)
        EXPECT_EQ(covered[static_cast<std::size_t>(r * mask.across() + col)], mask.marked(col, r) ? 1 : 0)
            << "square " << col << "," << r;
  }
}

TEST(TileMask, MasksOfAnotherSizeAddUpToEverything) {
  TileMask a, b;
  a.Reset({64, 64});
  // Neither mask has a mark, so all() below can only come from the sizes differing.
  b.Reset({32, 32});
  a.Add(b);
  EXPECT_TRUE(a.all()) << "a mask of another window says nothing of this one: all must be drawn";
}

}  // namespace
}  // namespace fc
