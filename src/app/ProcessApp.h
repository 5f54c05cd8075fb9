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
  void PlayReplay(const std::string& replay) override { replayAsked = replay; }
  void EndReplay() override { replayEndAsked = true; }
  void SetReplaySpeed(int speed) override { replaySpeed = speed == 4 ? 4 : 1; }

  // What the scenes asked of the replays, for the program to act on after the frame.
  std::string replayAsked;  ///< "" when none is asked for
  bool replayEndAsked = false;
  int replaySpeed = 1;

 private:
  std::string cache_;
  bool quit_ = false;
};

}  // namespace fc
