/*
 * Keeps one byte per 16-pixel square of a window and turns the marked squares into pixel
 * rectangles. Reset fixes the grid that the other methods index into, so it comes before any
 * marking. Marks then build up from rectangles or from another mask until Clear or Reset wipes
 * them, and Rects reads them out without changing them.
 */
#include "platform/window/TileMask.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

namespace fc {

void TileMask::Reset(glm::ivec2 pixels) {
  pixels_ = glm::max(pixels, glm::ivec2(0));
  // Rounded up so a partial square at the edge still counts: 40 pixels give (40 + 15) / 16 = 3
  // columns.
  across_ = (pixels_.x + kSide - 1) / kSide;
  down_ = (pixels_.y + kSide - 1) / kSide;
  tiles_.assign(static_cast<std::size_t>(across_) * static_cast<std::size_t>(down_), 0);
}

void TileMask::Clear() { std::fill(tiles_.begin(), tiles_.end(), static_cast<unsigned char>(0)); }

void TileMask::MarkAll() { std::fill(tiles_.begin(), tiles_.end(), static_cast<unsigned char>(1)); }

void TileMask::Mark(glm::vec2 lo, glm::vec2 hi) {
  if (across_ == 0 || down_ == 0) return;
  lo = glm::max(lo, glm::vec2(0.0f));
  hi = glm::min(hi, glm::vec2(pixels_));
  if (!(lo.x < hi.x && lo.y < hi.y)) return;  // also refuses NaN
  const int c0 = std::clamp(static_cast<int>(lo.x) / kSide, 0, across_ - 1);
  // A rectangle ending at the edge of a 48-pixel window gives 48 / 16 = 3, one past the last
  // column, so the clamp brings it back to 2.
  const int c1 = std::clamp(static_cast<int>(std::ceil(hi.x)) / kSide, 0, across_ - 1);
  const int r0 = std::clamp(static_cast<int>(lo.y) / kSide, 0, down_ - 1);
  const int r1 = std::clamp(static_cast<int>(std::ceil(hi.y)) / kSide, 0, down_ - 1);
  for (int r = r0; r <= r1; ++r)
    std::fill_n(tiles_.begin() + static_cast<std::ptrdiff_t>(Index(c0, r)), c1 - c0 + 1, static_cast<unsigned char>(1));
}

void TileMask::Add(const TileMask& other) {
  if (other.tiles_.size() != tiles_.size()) {
    MarkAll();  // masks of another size: nothing can be trusted to stay
    return;
  }
  for (std::size_t i = 0; i < tiles_.size(); ++i) tiles_[i] |= other.tiles_[i];
}

bool TileMask::any() const {
  return std::any_of(tiles_.begin(), tiles_.end(), [](unsigned char t) { return t != 0; });
}

// True for a mask with no squares, where any() is false.
bool TileMask::all() const {
  return std::all_of(tiles_.begin(), tiles_.end(), [](unsigned char t) { return t != 0; });
}

void TileMask::Rects(std::vector<glm::ivec4>& out) const {
  out.clear();
  // Each run of a row grows down while the row under it has a run of
  // exactly the same columns.
  above_.clear();
  for (int r = 0; r < down_; ++r) {
    here_.clear();
    const int y = r * kSide, h = std::min((r + 1) * kSide, pixels_.y) - y;
    for (int c = 0; c < across_;) {
      if (!marked(c, r)) {
        ++c;
        continue;
      }
      const int from = c;
      while (c < across_ && marked(c, r)) ++c;
      // The last column may be cut: in a 40-pixel window a run of column 2 gets x = 32 and w = 40
      // - 32 = 8.
      const int x = from * kSide, w = std::min(c * kSide, pixels_.x) - x;
      auto same = std::find_if(above_.begin(), above_.end(),
                               [&](std::size_t k) { return out[k].x == x && out[k].z == w; });
      if (same != above_.end()) {
        out[*same].w += h;
        here_.push_back(*same);
      } else {
        // Kept as an index, since push_back may move the elements of `out`.
        here_.push_back(out.size());
        out.push_back({x, y, w, h});
      }
    }
    // Runs not continued in this row drop out here, so a gap ends a rectangle.
    std::swap(above_, here_);
  }
}

}  // namespace fc
