#pragma once

#include <string>
#include <unordered_map>

namespace fc {

/// The number in a text counting up to a new value over a short time, as
/// the eye follows a score that grows: "Total: 140" becoming "Total: 144"
/// is shown as 141, 142, 143, 144 within `seconds`. Only what is drawn
/// counts; the text itself (what scripts print and the layout report
/// gives) is the final one at once.
///
/// The number is the first run of digits in the text. A number that falls
/// (a new innings), a text without one, or a text not drawn for a while
/// (a screen shown again) is shown as it is, at once; a new rise during a
/// count goes on from the value shown.
class CountUp {
 public:
  explicit CountUp(double seconds = 0.4) : seconds_(seconds) {}

  /// What to draw for the text `text` of the widget `id` at `now` (real
  /// seconds, from any start). The reference is `text` itself or a buffer
  /// kept for `id`, valid until the next call for it.
  const std::string& Shown(const std::string& id, const std::string& text, double now);

 private:
  struct Count {
    long from = 0, to = 0;
    double start = 0.0;     ///< when the count began
    double lastSeen = 0.0;  ///< the last call for it
    long shownValue = -1;
    std::string source;  ///< the text `shown` was built from
    std::string shown;   ///< the text with the number shown, built when either changes
  };
  long Now(const Count& c, double now) const;

  double seconds_;
  std::unordered_map<std::string, Count> counts_;
};

}  // namespace fc
