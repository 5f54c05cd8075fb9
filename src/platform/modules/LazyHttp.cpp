#include "platform/modules/LazyHttp.h"

#include "platform/modules/GameModule.h"
#include "platform/modules/UnfetchedAddress.h"
#include "platform/net/NetModule.h"

namespace fc {

LazyHttp::LazyHttp(Log* log, HttpLimits limits) : log_(log), limits_(limits) {}

LazyHttp::~LazyHttp() = default;

std::shared_ptr<HttpRequest> LazyHttp::Get(const std::string& url, bool wantImage) {
  std::string reason = UnfetchedAddress::Why(url);
  if (reason.empty() && !http_ && unavailable_.empty()) {
    std::string error;
    if (auto make = reinterpret_cast<NetModule::NewHttpFn>(
            GameModule::Entry(NetModule::kModule, NetModule::kEntry, &error))) {
      http_.reset(make(NetModule::kApi, log_, &limits_));
      if (!http_) error = std::string("the network module ") + NetModule::kModule + " is of another build";
    }
    if (!http_) {
      unavailable_ = error;
      if (log_) log_->Write("HTTP: no downloads this run: " + unavailable_);
    }
  }
  if (reason.empty() && http_) return http_->Get(url, wantImage);
  auto request = std::make_shared<HttpRequest>();
  request->url = url;
  request->wantImage = wantImage;
  refused_.push_back({request, reason.empty() ? unavailable_ : reason});
  return request;
}

void LazyHttp::Poll() {
  if (http_) http_->Poll();
  for (Refused& r : refused_) {
    r.request->networkError = true;
    r.request->error = r.reason;
    r.request->done = true;
    if (log_) log_->Write("HTTP GET " + r.request->url + ": " + r.reason);  // the log masks its password
  }
  refused_.clear();
}

std::size_t LazyHttp::inFlight() const { return (http_ ? http_->inFlight() : 0) + refused_.size(); }

}  // namespace fc
