/*
 * Adds faulty routes to the sample feed server and starts it on a free port. The constructor
 * registers the handlers first and starts the server last, so a request cannot arrive before its
 * route exists. The handlers run later, on the server's side, and so capture copies of the texts
 * and a pointer to the server instead of references to the constructor's locals. Long waits ask
 * stopping() so that the server can shut down early. Bodies that drip or break off come from
 * content providers, which httplib calls repeatedly with the offset reached so far.
 */
#include "online/LoopbackFeeds.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace fc::test {

namespace {

// Reads the whole document as bytes. A file that cannot be opened gives an empty string and no
// error.
std::string ReadSample(const char* name) {
  std::ifstream in(std::filesystem::path(FC_FEED_DOCUMENTS) / name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

/// Writes `body` in ten pieces, `pause` apart.
httplib::ContentProviderWithoutLength Drip(std::string body, std::chrono::milliseconds pause,
                                           const FeedServer* server) {
  // The closure owns the body, because httplib asks for the pieces only after the route's handler
  // has returned. The offset tells how much has been sent, so no counter is kept.
  return [body = std::move(body), pause, server](std::size_t offset, httplib::DataSink& sink) {
    // A stopping server ends the body early instead of sleeping through the remaining pieces.
    if (offset >= body.size() || server->stopping()) {
      sink.done();
      return true;
    }
    std::this_thread::sleep_for(pause);
    // The added 1 rounds the size up, so ten pieces are enough, and keeps it from being 0. A body
    // of 1005 bytes gives pieces of 101: nine full ones make 909, and the last has 96.
    const std::size_t piece = std::min(body.size() - offset, body.size() / 10 + 1);
    return sink.write(body.data() + offset, piece);
  };
}

}  // namespace

LoopbackFeeds::LoopbackFeeds() : server_(FC_FEED_DOCUMENTS, FC_FEED_PICTURES) {
  using httplib::Request;
  using httplib::Response;
  httplib::Server& r = server_.routes();
  const std::string teams = ReadSample("teams.json");
  // This pointer stays valid for the handlers: the atomic member keeps a LoopbackFeeds from being
  // copied or moved, so server_ does not change its address.
  const FeedServer* server = &server_;

  r.Get("/error500", [](const Request&, Response& res) {
    res.status = 500;
    res.set_content("<html><body><h1>Internal Server Error</h1></body></html>", "text/html");
  });
  r.Get("/invalid.json", [](const Request&, Response& res) {
    res.set_content(R"({"Team1": "Harbour Herons", "Team2": )", "application/json");
  });
  r.Get("/array.json", [](const Request&, Response& res) {
    res.set_content(R"(["Harbour Herons", "Moorland Kestrels"])", "application/json");
  });
  r.Get("/odd.json", [](const Request&, Response& res) {
    res.set_content(R"({"Team1": 7, "Team2": null, "Team3": "Otters", "team4": "lower case",
                        "Bat1T3": 101, "Bat2T3": "Second", "Bat3T3": ["x"], "Extra": "ignored",
                        "Match1": 1, "Match2": "Two", "Schedule2": {"when": "soon"}, "Index2": null})",
                    "application/json");
  });
  r.Get("/truncated", [](const Request&, Response& res) {
    // Announces 4096 bytes but sends only 28. The next call has offset 28 and returns false, which
    // ends the connection short of the announced length.
    res.set_content_provider(4096, "application/json", [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
      if (offset > 0) return false;  // drops the connection after the first piece
      // 28 is the exact length of the text and has to change with it.
      return sink.write(R"({"Team1": "Harbour Herons", )", 28);
    });
  });
  r.Get("/never", [server](const Request&, Response& res) {
    // Waits up to 3000 x 10 ms = 30 s, far beyond the client's time-out. The short steps let a
    // stopping server have its thread back soon.
    for (int i = 0; i < 3000 && !server->stopping(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    res.set_content("{}", "application/json");
  });
  r.Get("/huge", [](const Request&, Response& res) {
    // 2u << 20 is 2,097,152 characters, twice the client's 1 MiB, and set_content announces the
    // length.
    res.set_content("{\"Team1\": \"" + std::string(2u << 20, 'x') + "\"}", "application/json");
  });
  // Made once, before any request: a busy machine must not spend the
  // client's whole time-out building the answer.
  auto tenMb = std::make_shared<const std::string>("{\"Team1\": \"" + std::string(10'000'000, 'x') + "\"}");
  // The handler and each provider share the one string, so a request copies a pointer and not ten
  // million bytes, and the text lives as long as a provider still reads it.
  r.Get("/ten-mb", [tenMb](const Request&, Response& res) {
    res.set_content_provider(tenMb->size(), "application/json",
                             [tenMb](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                               return sink.write(tenMb->data() + offset, std::min(length, tenMb->size() - offset));
                             });
  });
  r.Get("/huge-chunked", [](const Request&, Response& res) {
    // With no length announced, the client can notice the excess only by counting what arrives.
    // The 3 MiB go out as 48 pieces of 64 KiB.
    res.set_chunked_content_provider("application/json", [](std::size_t offset, httplib::DataSink& sink) {
      if (offset >= (3u << 20)) {
        sink.done();
        return true;
      }
      const std::string piece(64u << 10, ' ');
      return sink.write(piece.data(), piece.size());
    });
  });
  r.Get("/drip", [teams, server](const Request&, Response& res) {
    res.set_chunked_content_provider("application/json", Drip(teams, std::chrono::milliseconds(40), server));
  });
  r.Get("/drip-slow", [teams, server](const Request&, Response& res) {
    res.set_chunked_content_provider("application/json", Drip(teams, std::chrono::milliseconds(500), server));
  });
  r.Get("/to-file", [](const Request&, Response& res) { res.set_redirect("file:///etc/passwd"); });
  // Each redirect leads to a new address, /loop/0 to /loop/1 and so on, so the client has to stop
  // by a limit on redirects; looking for a repeated address would not help.
  r.Get(R"(/loop/(\d+))", [](const Request& req, Response& res) {
    res.set_redirect("/loop/" + std::to_string(std::stoi(req.matches[1]) + 1));
  });
  r.Get("/moved", [](const Request&, Response& res) { res.set_redirect("/teams.json"); });
  r.Get("/not-a-picture",
        [](const Request&, Response& res) { res.set_content("<html><body>Not here</body></html>", "text/html"); });
  r.Get("/too-wide.png", [](const Request&, Response& res) {
    std::ifstream in(std::filesystem::path(FC_SOURCE_DIR) / "fuzz/corpus/fuzz_feeds/too-wide.png", std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    res.set_content(s.str(), "image/png");
  });
  r.Get("/big-picture",
        [](const Request&, Response& res) { res.set_content(std::string(9u << 20, '\x89'), "image/png"); });
  auto flakyRoute = [this, server](std::string body, bool index) {
    // flaky is read through this at each request, so a test can switch the route between two
    // downloads.
    return [this, server, body, index](const Request&, Response& res) {
      // A fresh copy for each request, because the server's address holds a port that is known
      // only after Start; body keeps its placeholders.
      std::string text = body;
      // The search begins again from the front after each replacement, so it ends only if the base
      // address does not itself contain the placeholder.
      if (index)
        for (auto at = text.find(FeedServer::kBasePlaceholder); at != std::string::npos;
             at = text.find(FeedServer::kBasePlaceholder))
          text.replace(at, std::string(FeedServer::kBasePlaceholder).size(), server->base());
      if (!flaky) {
        res.set_content(text, "application/json");
        return;
      }
      // Announces the full length and sends nothing, so the client sees a broken transfer and not
      // an empty document.
      res.set_content_provider(text.size(), "application/json", [](std::size_t, std::size_t, httplib::DataSink&) {
        return false;  // drops the connection before the body
      });
    };
  };
  r.Get("/flaky.json", flakyRoute(teams, false));
  r.Get("/flaky-index.json", flakyRoute(ReadSample("index.json"), true));
  // An index whose pictures fail: 1 breaks off, 2 is no picture, 3 is a
  // local file, 4 is missing.
  r.Get("/odd-index.json", [server](const Request&, Response& res) {
    const std::string b = server->base();
    res.set_content(R"({"Match1": "One", "Match2": "Two", "Match3": "Three", "Match4": "Four",
                        "Index0": ")" +
                        b + R"(/pictures/index0.png", "Index1": ")" + b + R"(/truncated",
                        "Index2": ")" +
                        b + R"(/not-a-picture", "Index3": "file:///etc/passwd",
                        "Schedule1": "S1", "Schedule2": "S2", "Schedule3": "S3", "Schedule4": "S4"})",
                    "application/json");
  });
  std::string error;
  // Port 0 asks the system for a free port, so test programs running side by side do not collide.
  // The result is kept for started().
  started_ = server_.Start(0, &error);
}

std::string LoopbackFeeds::RefusingUrl(const std::string& path) {
  // A port the system hands out and that is closed again at once: nothing
  // listens there while the test runs.
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in at{};
  at.sin_family = AF_INET;
  at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof at;
  int port = 9;  // discard: refused on a machine without the service
  // The zeroed address has port 0, so bind makes the system choose one and getsockname reads it
  // back. The socket never listens. If a call fails, port keeps its initial 9.
  if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&at), sizeof at) == 0 &&
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&at), &size) == 0)
    port = ntohs(at.sin_port);
  if (fd >= 0) ::close(fd);
  return "http://127.0.0.1:" + std::to_string(port) + path;
}

}  // namespace fc::test
