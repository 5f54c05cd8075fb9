#include "online/FeedList.h"

#include "engine/Ui.h"

namespace fc {

void FeedList::Refill(Widget& list, const char* placeholder, const std::vector<std::string>& names,
                      std::function<void()> onChange) {
  list.options.clear();
  list.options.push_back(placeholder);
  list.options.insert(list.options.end(), names.begin(), names.end());
  if (handlerRegistered_) return;
  handlerRegistered_ = true;
  list.AddChangeHandler([onChange = std::move(onChange)](int) { onChange(); });
}

}  // namespace fc
