#pragma once

#include <string>

namespace fc {

/// The requests the HTTP back-end refuses from the address alone, told
/// without loading the network: no address, a scheme other than http and
/// https, a host under the reserved name `.invalid` (the game's neutral
/// feed addresses). The reasons are `CurlHttp`'s own. Only addresses of a
/// plain form are judged here (no user part, no escapes, no bracketed
/// host); for any other, `Why` says nothing and the back-end decides.
class UnfetchedAddress {
 public:
  /// Why a request to `url` would be refused without asking the network,
  /// or empty when the back-end must decide.
  static std::string Why(const std::string& url);
};

}  // namespace fc
