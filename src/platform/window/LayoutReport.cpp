/*
 * Turns the places of the window, the table and the drawn widgets into lines of text and keeps a
 * file up to date with them. Format builds the whole text from its arguments alone; Write compares
 * it with the last text written and replaces the file only when the two differ.
 */
#include "platform/window/LayoutReport.h"

#include "platform/files/FileReplace.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace fc {

namespace {

// Rounds to the nearest whole unit, halves away from zero: 2.5 gives 3 and -2.5 gives -3.
std::string Number(float v) { return std::to_string(static_cast<long>(std::lround(v))); }

}  // namespace

std::string LayoutReport::Format(glm::ivec2 windowAt, glm::vec2 windowSize, const UiLayout::Rect& table,
                                 const std::string& focus,
                                 const std::unordered_map<std::string, WidgetPainter::Area>& placed) {
  std::string out = "window " + std::to_string(windowAt.x) + " " + std::to_string(windowAt.y) + " " +
                    Number(windowSize.x) + " " + Number(windowSize.y) + "\n";
  out += "table " + Number(table.min.x) + " " + Number(table.min.y) + " " + Number(table.min.x + table.size.x) + " " +
         Number(table.min.y + table.size.y) + "\n";
  if (!focus.empty()) out += "focus " + focus + "\n";
  std::vector<std::string> lines;
  lines.reserve(placed.size());
  for (const auto& [id, a] : placed)
    lines.push_back("widget " + id + " " + Number(a.min.x) + " " + Number(a.min.y) + " " + Number(a.max.x) + " " +
                    Number(a.max.y) + (a.text.empty() ? "" : " " + a.text) + "\n");
  // The map has no fixed order. Sorting goes by text, so widget a#10 comes before a#2.
  std::sort(lines.begin(), lines.end());
  for (const std::string& l : lines) out += l;
  return out;
}

bool LayoutReport::Write(glm::ivec2 windowAt, glm::vec2 windowSize, const UiLayout::Rect& table,
                         const std::string& focus, const std::unordered_map<std::string, WidgetPainter::Area>& placed) {
  std::string text = Format(windowAt, windowSize, table, focus, placed);
  if (text == last_) return true;
  if (!FileReplace::Write(path_, text, 0644, &error_)) return false;
  // Kept only after a successful write, so a failed one is tried again even when the next text is
  // the same.
  last_ = std::move(text);
  return true;
}

}  // namespace fc
