#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/InningsBook.h"
#include "engine/JsonObjectText.h"

namespace fc {

/// The checkpoint's text, written at every ball into the book's own text.
/// A checkpoint holds every ball row of the innings: while the book still
/// holds the text written last, its rows stay where they are and the new
/// ball's row goes after them; only the figures around the rows are written
/// again. The text is byte for byte what `json::dump()` writes for the
/// same object.
class CheckpointText {
 public:
  /// The writer of the figures; the rows go in as the "rows" member.
  JsonObjectText& figures() { return figures_; }
  /// Writes the object of the figures given since the last call and `rows`
  /// as the checkpoint of `book`; returns the book's text.
  const std::string& WriteTo(InningsBook& book, const std::vector<BallRow>& rows);

  /// One row as the checkpoint writes it (a JSON array of its twelve fields).
  static void AppendRow(std::string& out, const BallRow& row);

 private:
  JsonObjectText figures_;
  const InningsBook* book_ = nullptr;     ///< the book written last,
  std::uint64_t stamp_ = 0;               ///< and its stamp then
  std::string before_, after_;            ///< the figures' text before and after the rows
  std::size_t rowsAt_ = 0, rowsEnd_ = 0;  ///< where the rows' items lie in the text written last
  std::size_t count_ = 0;                 ///< the rows it holds
  BallRow first_, last_;                  ///< the first and the last of them
};

}  // namespace fc
