/*
 * Runs an httplib server on a background thread and builds the URLs that lead to it. Start() binds
 * before the thread begins, so the port is known to url() once it returns true.
 */
#include "reliability/HostileServer.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>

#include <httplib.h>

#include <chrono>

namespace fc::test {

HostileServer::HostileServer() : server_(std::make_unique<httplib::Server>()) {}

HostileServer::~HostileServer() {
  // Stopping makes the listening call return, without which the join would wait forever; a server
  // never started has no thread to join.
  server_->stop();
  if (thread_.joinable()) thread_.join();
}

bool HostileServer::Start() {
  port_ = server_->bind_to_any_port("0.0.0.0");
  if (port_ <= 0) return false;
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return true;
}

std::string HostileServer::url(const std::string& host, const std::string& path) const {
  return "http://" + host + ":" + std::to_string(port_) + path;
}

std::string HostileServer::OutsideAddress() {
  ifaddrs* all = nullptr;
  if (getifaddrs(&all) != 0) return "";
  std::string found;
  for (ifaddrs* a = all; a != nullptr && found.empty(); a = a->ifa_next) {
    if (a->ifa_addr == nullptr || a->ifa_addr->sa_family != AF_INET) continue;
    const auto* in = reinterpret_cast<const sockaddr_in*>(a->ifa_addr);
    if ((ntohl(in->sin_addr.s_addr) >> 24) == 127) continue;
    char text[INET_ADDRSTRLEN] = {};
    if (inet_ntop(AF_INET, &in->sin_addr, text, sizeof text) != nullptr) found = text;
  }
  freeifaddrs(all);
  return found;
}

}  // namespace fc::test
