#pragma once

#include <string_view>

#include "engine/Colour.h"

namespace fc {

/// One colour for each value a cap or a call stands for, so a colour always
/// means the same thing on the table. The colours are the Okabe–Ito set,
/// which players with any common colour-vision deficiency tell apart, with
/// white and grey for the two plainest values (told apart by lightness).
/// A value is the mark on its cap ("6", "Wd"); a value with two marks
/// (a catch by the target or in the zone) shares one row.
class ValuePalette {
 public:
  struct Row {
    std::string_view value;
    std::string_view alias;  ///< a second mark of the same value; empty if none
    Colour colour;
  };

  static constexpr Row kRows[] = {
      {"0", "", {0.60f, 0.60f, 0.60f, 1}},        // grey: a dot ball
      {"1", "", {0.97f, 0.97f, 0.95f, 1}},        // white: a single
      {"2", "", {0.941f, 0.894f, 0.259f, 1}},     // yellow
      {"4", "", {0.0f, 0.620f, 0.451f, 1}},       // bluish green
      {"6", "", {0.0f, 0.447f, 0.698f, 1}},       // blue
      {"Wd", "", {0.337f, 0.706f, 0.914f, 1}},    // sky blue
      {"B", "", {0.902f, 0.624f, 0.0f, 1}},       // orange: a bumper, a dot
      {"C", "Out", {0.835f, 0.369f, 0.0f, 1}},    // vermillion: a wicket
      {"Drop", "", {0.800f, 0.475f, 0.655f, 1}},  // reddish purple: a dropped catch
  };

  /// The row of a mark; nullptr for a mark the palette does not colour.
  static constexpr const Row* Find(std::string_view mark) {
    if (mark.empty()) return nullptr;
    for (const Row& row : kRows)
      if (mark == row.value || mark == row.alias) return &row;
    return nullptr;
  }
};

}  // namespace fc
