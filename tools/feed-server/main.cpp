// flipper-cricket-feeds: serves the sample team feed and team index on the
// loopback address, so the online screens can be tried without the
// internet. Prints the options to start the game with; Ctrl-C stops it.
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>

#include "FeedServer.h"

#ifndef FC_FEED_DOCUMENTS
#define FC_FEED_DOCUMENTS "data/feeds"
#endif
#ifndef FC_FEED_PICTURES
#define FC_FEED_PICTURES "data/feeds/pictures"
#endif

namespace {

const char* kUsage =
    "usage: flipper-cricket-feeds [--port N] [--documents DIR] [--pictures DIR]\n"
    "  --port N          port on 127.0.0.1 (default 8765; 0 picks a free one)\n"
    "  --documents DIR   folder of teams.json and index.json\n"
    "  --pictures DIR    folder of the index pictures (PNG)\n";

bool ParsePort(const std::string& s, int& port) {
  char* end = nullptr;
  const long v = std::strtol(s.c_str(), &end, 10);
  if (s.empty() || *end != '\0' || v < 0 || v > 65535) return false;
  port = static_cast<int>(v);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  int port = 8765;
  std::string documents = FC_FEED_DOCUMENTS, pictures = FC_FEED_PICTURES;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      std::cout << kUsage;
      return 0;
    }
    if (i + 1 >= argc) {
      std::cerr << "flipper-cricket-feeds: option '" << a << "' needs a value\n" << kUsage;
      return 2;
    }
    const std::string v = argv[++i];
    if (a == "--port") {
      if (!ParsePort(v, port)) {
        std::cerr << "flipper-cricket-feeds: bad port '" << v << "'\n";
        return 2;
      }
    } else if (a == "--documents") {
      documents = v;
    } else if (a == "--pictures") {
      pictures = v;
    } else {
      std::cerr << "flipper-cricket-feeds: unknown option '" << a << "'\n" << kUsage;
      return 2;
    }
  }

  // Ctrl-C and kill are waited for, not handled asynchronously.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);  // the server's threads inherit the mask

  fc::FeedServer server(documents, pictures);
  std::string error;
  if (!server.Start(port, &error)) {
    std::cerr << "flipper-cricket-feeds: " << error << "\n";
    return 1;
  }
  std::cout << "Serving the sample feeds on " << server.base() << " (Ctrl-C stops)\n"
            << "Start the game with:\n"
            << "  --team-feed " << server.teamFeed() << " --index-feed " << server.indexFeed() << "\n"
            << std::flush;
  int signal = 0;
  sigwait(&stopSignals, &signal);
  server.Stop();
  return 0;
}
