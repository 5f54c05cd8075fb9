#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace fc {

/// A small HTTP server for the sample feeds, on the loopback address only:
/// /teams.json and /index.json from the documents folder, and every PNG of
/// the pictures folder under /pictures/. In the documents, "@BASE@" stands
/// for the server's own address ("http://127.0.0.1:PORT"), so the index can
/// name its pictures whatever port the server got.
///
///   FeedServer feeds(documents, pictures);
///   feeds.routes().Get("/broken", ...);   // more routes, before Start
///   feeds.Start(0, &error);               // 0: any free port
///   ... feeds.teamFeed(), feeds.indexFeed() ...
///
/// Only the files read at Start are served; no request names a path.
class FeedServer {
 public:
  static constexpr const char* kBasePlaceholder = "@BASE@";

  FeedServer(std::string documentsDir, std::string picturesDir);
  ~FeedServer();
  FeedServer(const FeedServer&) = delete;
  FeedServer& operator=(const FeedServer&) = delete;

  /// The server, to add routes of one's own before `Start`.
  httplib::Server& routes() { return *server_; }

  /// Reads the files, listens on 127.0.0.1:`port` (0 for any free port) and
  /// serves on a thread of its own. False with a message on failure.
  bool Start(int port, std::string* error);
  /// Stops serving; handlers that wait should watch `stopping()`.
  void Stop();
  bool stopping() const { return stopping_; }

  int port() const { return port_; }
  std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
  std::string teamFeed() const { return base() + "/teams.json"; }
  std::string indexFeed() const { return base() + "/index.json"; }

 private:
  struct File {
    std::string body;
    std::string type;
  };
  bool Load(std::map<std::string, File>& files, std::string* error) const;

  std::string documentsDir_;
  std::string picturesDir_;
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  std::atomic<bool> stopping_{false};
  int port_ = 0;
};

}  // namespace fc
