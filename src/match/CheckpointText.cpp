#include "match/CheckpointText.h"

#include <nlohmann/json.hpp>

#include "engine/AppendDecimal.h"

namespace fc {

void CheckpointText::AppendRow(std::string& out, const BallRow& r) {
  const auto number = [&out](long long n) {
    AppendDecimal(out, n);
    out += ',';
  };
  const auto text = [&out](const std::string& s) {
    JsonObjectText::AppendString(out, s);
    out += ',';
  };
  out += '[';
  number(r.ball);
  text(r.contact);
  number(r.runs);
  number(r.extras);
  number(r.batsman);
  text(r.batsmanName);
  out += r.wicket ? "true," : "false,";
  text(r.howOut);
  // The library's own shortest form of a double, as the rest of the text.
  out += nlohmann::json(r.gameSeconds).dump();
  out += ',';
  number(r.score);
  number(r.wickets);
  JsonObjectText::AppendString(out, r.commentary);
  out += ']';
}

const std::string& CheckpointText::Of(const std::vector<BallRow>& rows) {
  figures_.ItemsArray("rows", {});
  figures_.DoneAround(before_, after_);
  // An innings only ever adds rows: one begun anew or resumed differs from
  // the kept rows in its count, its first row or the last one kept.
  const bool grown = !text_.empty() && rows.size() >= count_ &&
                     (count_ == 0 || (first_ == rows.front() && last_ == rows[count_ - 1]));
  if (!grown) {
    text_ = before_;
    rowsAt_ = rowsEnd_ = text_.size();
    count_ = 0;
  } else {
    // The figures before the rows keep their length from one ball to the
    // next as a rule (a figure that gains a digit moves the rows once).
    text_.replace(0, rowsAt_, before_);
    rowsEnd_ = rowsEnd_ - rowsAt_ + before_.size();
    rowsAt_ = before_.size();
  }
  text_.resize(rowsEnd_);
  for (; count_ < rows.size(); ++count_) {
    if (count_ > 0) text_ += ',';
    AppendRow(text_, rows[count_]);
  }
  rowsEnd_ = text_.size();
  text_ += after_;
  if (count_ > 0) {
    first_ = rows.front();
    last_ = rows.back();
  }
  return text_;
}

}  // namespace fc
