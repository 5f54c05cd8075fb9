/*
 * Rebuilds the options from empty, so repeated downloads never pile up entries; six names give
 * seven options.
 */
#include "online/FeedList.h"

#include "engine/Ui.h"

namespace fc {

void FeedList::Refill(Widget& list, const char* placeholder, const std::vector<std::string>& names) {
  list.options.clear();
  list.options.push_back(placeholder);
  list.options.insert(list.options.end(), names.begin(), names.end());
  filled_ = true;
}

}  // namespace fc
