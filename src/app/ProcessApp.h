#pragma once

#include <string>

#include "engine/Services.h"

namespace fc {

/// The application service of a run: quitting sets a flag the main loop
/// reads; the cache folder is where shared screenshots go.
class ProcessApp : public App {
 public:
  explicit ProcessApp(std::string cacheFolder) : cache_(std::move(cacheFolder)) {}
  void Quit() override { quit_ = true; }
  std::string cacheFolder() const override { return cache_; }
  bool quitRequested() const override { return quit_; }

 private:
  std::string cache_;
  bool quit_ = false;
};

}  // namespace fc
