#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/InningsBook.h"
#include "engine/JsonObjectText.h"

namespace fc {

/// The checkpoint's text, kept from ball to ball. A checkpoint is written at
/// every ball and holds every ball row of the innings: the text keeps the
/// rows already written where they are and adds the new ball's row after
/// them; only the figures around the rows are written again. The text is
/// byte for byte what `json::dump()` writes for the same object.
class CheckpointText {
 public:
  /// The writer of the figures; the rows go in as the "rows" member.
  JsonObjectText& figures() { return figures_; }
  /// The object of the figures given since the last call and `rows`.
  const std::string& Of(const std::vector<BallRow>& rows);

  /// One row as the checkpoint writes it (a JSON array of its twelve fields).
  static void AppendRow(std::string& out, const BallRow& row);

 private:
  JsonObjectText figures_;
  std::string text_;
  std::string before_, after_;            ///< the figures' text before and after the rows
  std::size_t rowsAt_ = 0, rowsEnd_ = 0;  ///< where the rows' items lie in `text_`
  std::size_t count_ = 0;                 ///< the rows `text_` holds
  BallRow first_, last_;                  ///< the first and the last of them
};

}  // namespace fc
