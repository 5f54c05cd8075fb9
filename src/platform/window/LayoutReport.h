#pragma once

#include <string>
#include <unordered_map>

#include <glm/vec2.hpp>

#include "platform/window/UiLayout.h"
#include "platform/window/WidgetPainter.h"

namespace fc {

/// Writes where the last frame drew things, for tests and tools that work
/// the window as a person does (`--layout-out FILE`): one line each, in
/// window units, origin top-left of the window, sorted so the file only
/// changes when the picture does:
///
///   window X Y W H          the window's place on the screen and its size
///   table X0 Y0 X1 Y1       the part of the window the table is drawn in
///   focus ID                the control with the keyboard focus (when shown)
///   widget ID X0 Y0 X1 Y1 [TEXT]   every widget drawn (an open list's
///                           options: ID#N) and the text it shows
///
/// The file is replaced whole (`FileReplace`), so a reader never sees half
/// of it; a path that holds anything but a regular file is never written.
class LayoutReport {
 public:
  explicit LayoutReport(std::string path) : path_(std::move(path)) {}

  /// Writes the file when what it says changed; false when it cannot be
  /// written, with the reason in `error()`.
  bool Write(glm::ivec2 windowAt, glm::vec2 windowSize, const UiLayout::Rect& table, const std::string& focus,
             const std::unordered_map<std::string, WidgetPainter::Area>& placed);
  const std::string& error() const { return error_; }

  static std::string Format(glm::ivec2 windowAt, glm::vec2 windowSize, const UiLayout::Rect& table,
                            const std::string& focus,
                            const std::unordered_map<std::string, WidgetPainter::Area>& placed);

 private:
  std::string path_;
  std::string last_;
  std::string error_;
};

}  // namespace fc
