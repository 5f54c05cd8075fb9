#pragma once

#include <functional>
#include <string>
#include <vector>

namespace fc {

class Widget;

/// The list of a feed's screen, refilled by every download that arrives:
/// its entries become the placeholder and the feed's names (the choice is
/// kept), and the first refill registers the list's change handler. Later
/// refills register none, so one change of the list starts one download.
class FeedList {
 public:
  void Refill(Widget& list, const char* placeholder, const std::vector<std::string>& names,
              std::function<void()> onChange);

 private:
  bool handlerRegistered_ = false;
};

}  // namespace fc
