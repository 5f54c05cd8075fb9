#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/JsonRecord.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/Services.h"
#include "online/DownloadMark.h"

namespace fc {

class Widget;

/// What a feed's screen says of its document: the list's first entry, and
/// the feed's name and what stays, in the log line of a refused body.
struct FeedText {
  const char* placeholder;
  const char* feed;
  const char* keeps;
};

/// The list of a feed's screen, refilled by every download that arrives:
/// its entries become the placeholder and the feed's names (the choice is
/// kept). The list's choices are heard from the first refill on (the
/// control table binds them once), so one change of the list starts one
/// download and a choice before the feed arrived starts none.
class FeedList {
 public:
  void Refill(Widget& list, const char* placeholder, const std::vector<std::string>& names);
  /// True once a download has filled the list.
  bool filled() const { return filled_; }

  /// The one download of a feed's screen: fetches the document at
  /// `address` while `list` shows its loading mark, maps it onto a `Doc`,
  /// refills the list with the placeholder and `names(doc)` and hands the
  /// document to `apply`. A network failure calls `failed` (the HTTP
  /// back-end logged it); a body that is not a JSON object changes nothing
  /// and writes one log line saying why. Without an HTTP back-end nothing happens.
  template <class Doc, class Names, class Apply, class Failed>
  Routine Download(Scene& scene, Widget* list, std::string address, FeedText text, Names names, Apply apply,
                   Failed failed) {
    Http* http = scene.services().http;
    if (!http) co_return;
    DownloadMark mark(list);
    auto request = http->Get(address);
    co_await Response{request};
    if (request->networkError) {
      failed();
      co_return;
    }
    Doc doc;
    if (!doc.Map(request->body)) {
      scene.Log(std::string(text.feed) + " " + address + ": " + WhyNotAJsonObject(request->body) + "; " + text.keeps);
      co_return;
    }
    Refill(*list, text.placeholder, names(doc));
    apply(doc);
  }

 private:
  bool filled_ = false;
};

}  // namespace fc
