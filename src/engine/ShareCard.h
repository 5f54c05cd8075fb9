#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fc {

/// The score card of one innings as a picture to share: its team, format,
/// score and result, and its worm. It is drawn off screen at a fixed size,
/// so the same innings gives the same picture with or without a window.
struct ShareCard {
  static constexpr int kWidth = 800;
  static constexpr int kHeight = 450;

  std::string team;
  std::string format;  ///< "T20" or "ODI"
  std::string score;   ///< "145 for 3 in 118 balls"
  std::string result;  ///< "Won by 4 wkts", "Lost by 12 runs"
  std::string worm;    ///< the worm's series (InningsCharts::WormText)
};

/// Draws share cards.
class CardPainter {
 public:
  virtual ~CardPainter() = default;
  /// Draws `card` into `rgb` (kWidth * kHeight * 3 bytes, top row first).
  /// False, with the reason in `error`, when it cannot.
  virtual bool Paint(const ShareCard& card, std::vector<std::uint8_t>& rgb, std::string* error) = 0;
};

}  // namespace fc
