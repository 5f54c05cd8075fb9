// The entry of the network module (see NetModule.h).
#include "platform/net/CurlHttp.h"
#include "platform/net/NetModule.h"

#ifndef FC_VERSION
#error "FC_VERSION must come from the build (the project's version)"
#endif

extern "C" {
/// The module's version, which the program checks before anything else.
__attribute__((visibility("default"))) extern const char fc_module_version[];
const char fc_module_version[] = FC_VERSION;

__attribute__((visibility("default"))) fc::Http* fc_net_http_new(int api, fc::Log* log, const fc::HttpLimits* limits) {
  return api == fc::NetModule::kApi ? new fc::CurlHttp(log, *limits) : nullptr;
}
}
