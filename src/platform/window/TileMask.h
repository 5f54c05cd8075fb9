#pragma once

#include <cstddef>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace fc {

/// The window cut into squares of `kSide` pixels (counted from the top-left
/// corner, as the screens are), each marked or not: which parts of a frame
/// must be drawn again. Marking never allocates once the mask has its size.
class TileMask {
 public:
  static constexpr int kSide = 16;

  /// Sizes the mask to a window of `pixels` and clears it.
  void Reset(glm::ivec2 pixels);
  void Clear();
  /// Marks every square the rectangle [lo, hi) (pixels from the top-left) touches.
  void Mark(glm::vec2 lo, glm::vec2 hi);
  void MarkAll();
  void Mark(int column, int row) { tiles_[Index(column, row)] = 1; }
  void Unmark(int column, int row) { tiles_[Index(column, row)] = 0; }
  /// Marks what `other` (of the same size) marks.
  void Add(const TileMask& other);

  bool marked(int column, int row) const { return tiles_[Index(column, row)] != 0; }
  bool any() const;
  bool all() const;
  int across() const { return across_; }
  int down() const { return down_; }
  glm::ivec2 pixels() const { return pixels_; }

  /// The marked squares as a few rectangles (x, y, width, height in pixels
  /// from the top-left, cut at the window's edges): runs of a row, joined
  /// with the runs of the same columns in the rows under them. Written over
  /// `out`, which keeps its room.
  void Rects(std::vector<glm::ivec4>& out) const;

 private:
  std::size_t Index(int column, int row) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(across_) + static_cast<std::size_t>(column);
  }

  glm::ivec2 pixels_{0, 0};
  int across_ = 0, down_ = 0;
  std::vector<unsigned char> tiles_;
  mutable std::vector<std::size_t> above_, here_;  ///< `Rects`' runs reaching a row, kept for their room
};

}  // namespace fc
