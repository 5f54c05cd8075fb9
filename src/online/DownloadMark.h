#pragma once

#include "engine/Ui.h"

namespace fc {

/// Counts one download on a widget for as long as it lives, so the window
/// shows the widget's "loading" mark while any download for it is in
/// flight (also when the routine holding it ends early or is removed).
class DownloadMark {
 public:
  explicit DownloadMark(Widget* widget) : widget_(widget) {
    if (widget_) ++widget_->loading;
  }
  ~DownloadMark() {
    if (widget_) --widget_->loading;
  }
  DownloadMark(const DownloadMark&) = delete;
  DownloadMark& operator=(const DownloadMark&) = delete;

 private:
  Widget* widget_;
};

}  // namespace fc
