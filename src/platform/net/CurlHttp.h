#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Services.h"
#include "platform/net/HttpLimits.h"

namespace fc {

/// The HTTP back-end: libcurl's multi interface, advanced by `Poll` once a
/// frame on the game thread, so no call ever waits for the network. Only
/// http and https are fetched, also after a redirect (a `file:` address in
/// a feed or a Location header never reads a local file); certificates are
/// verified; time-outs, redirects and body sizes are bounded by
/// `HttpLimits`. A picture is decoded off the game thread, and its request
/// completes on the first `Poll` after the decoding ends.
///
/// Every failure writes one log line with the address and the reason. A
/// failure of the transfer (refused address, no connection, time-out, a
/// broken or oversized body) sets `networkError`; a body that arrived but is
/// not an acceptable picture leaves `image` null. The HTTP status is
/// reported, never judged.
class CurlHttp : public Http {
 public:
  explicit CurlHttp(Log* log, HttpLimits limits = {});
  ~CurlHttp() override;
  CurlHttp(const CurlHttp&) = delete;
  CurlHttp& operator=(const CurlHttp&) = delete;

  std::shared_ptr<HttpRequest> Get(const std::string& url, bool wantImage = false) override;
  void Poll() override;
  std::size_t inFlight() const override { return transfers_.size(); }

  const HttpLimits& limits() const { return limits_; }

 private:
  struct Transfer;
  bool Start(Transfer& t, std::string* error);
  /// The transfer of `t` has ended with `code`.
  void Transferred(Transfer& t, int code);
  /// True once `t` has completed its request.
  bool Advance(Transfer& t);
  void Fail(Transfer& t, const std::string& reason, bool network);

  Log* log_;
  HttpLimits limits_;
  void* multi_ = nullptr;  // CURLM*, kept out of this header
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace fc
