#pragma once

#include <string>

#include <imgui.h>

namespace fc {

/// Draws an innings's chart with ImGui's draw list, from the series text
/// a chart widget holds (see InningsCharts): the worm (the score against
/// the balls, the target as a dashed gold line, a red ball at each wicket)
/// or the Manhattan (a bar of runs an over, a red dot a wicket above it).
/// It takes the room of one item as wide as the window gives it, and keeps
/// its numbers in `small`, so it reads on a phone's narrow screen too.
class ChartPainter {
 public:
  /// Draws the chart of `series` at the cursor; `scale` is the theme's.
  static void Draw(const std::string& series, float scale, ImFont* small);
};

}  // namespace fc
