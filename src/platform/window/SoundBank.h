#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/window/SoundSynth.h"

namespace fc {

/// Every clip of `SoundSynth`, made on a worker thread instead of at
/// start-up: synthesising them all takes longer than drawing the first
/// frame, and a sound asked for a moment early may just as well start a
/// moment late. The menu music is made first (it is the first thing heard),
/// then the rest in the table's order.
///
/// `Ready` never waits: it hands out a clip once it is complete and null
/// until then. A made clip never changes or moves, so its pointer may be
/// kept and read on any thread.
class SoundBank {
 public:
  SoundBank();
  ~SoundBank();
  SoundBank(const SoundBank&) = delete;
  SoundBank& operator=(const SoundBank&) = delete;

  /// Starts the worker (once; later calls do nothing). It runs at a low
  /// priority so the frames keep their processor.
  void Start();
  /// Starts the worker and waits until every clip is made.
  void WaitForAll();

  /// True when the synth makes a clip of this name (ready or not).
  bool Knows(const std::string& name) const;
  /// The clip when it is complete, else null (also for unknown names).
  const SoundClip* Ready(const std::string& name) const;

 private:
  struct Entry {
    std::string name;
    SoundClip clip;
    std::atomic<bool> ready{false};
  };
  const Entry* Find(const std::string& name) const;
  void MakeAll();

  std::vector<std::unique_ptr<Entry>> entries_;  // the order they are made in
  std::atomic<bool> stop_{false};
  std::atomic<bool> done_{false};
  std::thread worker_;
};

}  // namespace fc
