#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace fc::test {

/// A server of hostile answers on every address of this machine (not only
/// the loopback), on a free port, serving on a thread of its own while it
/// lives:
///
///   HostileServer s;
///   s.routes().Get("/secret", ...);
///   s.Start();
///   ... s.url(s.OutsideAddress(), "/feed") ...
class HostileServer {
 public:
  HostileServer();
  ~HostileServer();
  HostileServer(const HostileServer&) = delete;
  HostileServer& operator=(const HostileServer&) = delete;

  httplib::Server& routes() { return *server_; }
  bool Start();
  int port() const { return port_; }
  std::string url(const std::string& host, const std::string& path) const;
  /// An IPv4 address of this machine that is not a loopback one; "" when
  /// it has none.
  static std::string OutsideAddress();

 private:
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
};

}  // namespace fc::test
