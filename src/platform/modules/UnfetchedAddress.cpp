#include "platform/modules/UnfetchedAddress.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace fc {

namespace {

/// The part after "http://" or "https://" (either case), or nullopt-like
/// npos when the address has neither scheme.
std::size_t AfterScheme(std::string_view url) {
  for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
    if (url.size() < scheme.size()) continue;
    const bool same = std::equal(scheme.begin(), scheme.end(), url.begin(),
                                 [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
    if (same) return scheme.size();
  }
  return std::string_view::npos;
}

bool HostCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-'; }

}  // namespace

std::string UnfetchedAddress::Why(const std::string& url) {
  if (url.empty()) return "no address";
  const std::size_t start = AfterScheme(url);
  if (start == std::string_view::npos) return "only http and https addresses are fetched";
  std::string_view host = std::string_view(url).substr(start);
  host = host.substr(0, host.find_first_of("/?#"));
  if (const std::size_t colon = host.rfind(':'); colon != std::string_view::npos) {
    const std::string_view port = host.substr(colon + 1);
    if (!std::all_of(port.begin(), port.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
      return {};
    host = host.substr(0, colon);
  }
  // A user part, an escape, an IPv6 address or any other character: the
  // back-end's parser decides.
  if (host.empty() || !std::all_of(host.begin(), host.end(), HostCharacter)) return {};
  std::string h(host);
  std::transform(h.begin(), h.end(), h.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (h.back() == '.') h.pop_back();
  const std::string_view suffix = ".invalid";
  if (h == "invalid" || (h.size() > suffix.size() && h.compare(h.size() - suffix.size(), suffix.size(), suffix) == 0))
    return "the host is under .invalid, which never resolves";
  return {};
}

}  // namespace fc
