#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Services.h"
#include "platform/net/HttpLimits.h"

namespace fc {

/// The HTTP back-end of the program: the network module (`NetModule`, curl
/// and the libraries under it) is loaded at the first request that needs
/// the network, not at start, so a run that fetches nothing never binds
/// them. A request refused from its address alone (`UnfetchedAddress`: the
/// game's neutral feed addresses under `.invalid`) fails as `CurlHttp`
/// fails it, with the same log line, without the module. Every other
/// request goes on to the module's `CurlHttp` as it is. When the module
/// cannot be loaded, each request fails as a network failure and the log
/// says why, once. A failure here completes at the next `Poll`, as any.
class LazyHttp : public Http {
 public:
  explicit LazyHttp(Log* log, HttpLimits limits = {});
  ~LazyHttp() override;
  LazyHttp(const LazyHttp&) = delete;
  LazyHttp& operator=(const LazyHttp&) = delete;

  std::shared_ptr<HttpRequest> Get(const std::string& url, bool wantImage = false) override;
  void Poll() override;
  std::size_t inFlight() const override;

  /// True once the module is loaded (a request was made and it loaded).
  bool loaded() const { return http_ != nullptr; }

 private:
  Log* log_;
  HttpLimits limits_;
  std::unique_ptr<Http> http_;
  std::string unavailable_;  ///< why the module could not be loaded, once tried
  struct Refused {
    std::shared_ptr<HttpRequest> request;
    std::string reason;
  };
  std::vector<Refused> refused_;  ///< to complete at the next Poll
};

}  // namespace fc
