#pragma once

#include "engine/Services.h"
#include "platform/net/HttpLimits.h"

namespace fc {

/// The network module's entry (see `GameModule`): the module holds the HTTP
/// back-end (`CurlHttp`) and the picture decoder, with curl and the thirty
/// libraries under it, loaded by `LazyHttp` at the first request.
struct NetModule {
  /// Bumped whenever the entry or `Http` changes; a module built against
  /// another refuses to open.
  static constexpr int kApi = 1;
  /// A new HTTP back-end writing to `log` within `limits`, or null when
  /// `api` is not the module's own.
  using NewHttpFn = Http* (*)(int api, Log* log, const HttpLimits* limits);
  static constexpr const char* kModule = "flipper-cricket-net.so";
  static constexpr const char* kEntry = "fc_net_http_new";
};

}  // namespace fc
