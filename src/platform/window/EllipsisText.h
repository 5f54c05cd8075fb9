#pragma once

#include <string>

namespace fc {

/// A line of text cut to the room it is drawn in: the longest start of it
/// (whole UTF-8 characters) that fits `room` with "…" after it, measured in
/// ImGui's current font. A name is drawn on one line in its cell this way
/// rather than wrapped letter by letter down the screen.
class EllipsisText {
 public:
  /// `text` when it fits `room` (or is not one line); else the cut text
  /// with its ellipsis, built in a buffer this object keeps (valid until
  /// the next call). At least the ellipsis is given, however small the room.
  const std::string& Fit(const std::string& text, float room);
  /// The first line of `text` fitted as `Fit` does, also built in a buffer
  /// this object keeps: a frame of the same texts allocates nothing.
  const std::string& FitFirstLine(const std::string& text, float room) {
    line_.assign(text, 0, text.find('\n'));
    return Fit(line_, room);
  }

 private:
  std::string line_;
  std::string cut_;
};

}  // namespace fc
