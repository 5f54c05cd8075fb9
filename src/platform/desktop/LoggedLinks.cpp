#include "platform/desktop/LoggedLinks.h"

#include <algorithm>
#include <cctype>

#include "platform/desktop/DefaultProgram.h"

namespace fc {

namespace {
/// A scheme and at least one character after it.
constexpr const char* kSchemes[] = {"http://", "https://", "mailto:"};
}  // namespace

bool LoggedLinks::Openable(const std::string& url) {
  // Control characters (a line break in a setting) never reach the opener.
  if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return std::iscntrl(c); })) return false;
  std::string lower = url.substr(0, 8);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return std::any_of(std::begin(kSchemes), std::end(kSchemes), [&](const char* s) {
    const std::string scheme = s;
    return lower.compare(0, scheme.size(), scheme) == 0 && url.size() > scheme.size();
  });
}

void LoggedLinks::Write(const std::string& line) const {
  if (log_) log_->Write(line);
}

void LoggedLinks::Open(const std::string& url) {
  if (!Openable(url)) {
    Write("open: refused '" + url + "' (only http, https and mailto links are opened)");
    return;
  }
  Write("open: " + url);
  std::string error;
  if (opener_ && !opener_->Open(url, &error)) Write("open: " + error);
}

}  // namespace fc
