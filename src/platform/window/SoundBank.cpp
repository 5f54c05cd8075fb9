/*
 * Makes the synth's clips one by one on a worker thread and lets other threads pick up the
 * finished ones. The constructor fixes the list of entries, so lookups need no lock; each entry's
 * ready flag alone decides whether its clip may be read.
 */
#include "platform/window/SoundBank.h"

#include <chrono>

#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace fc {

namespace {

constexpr const char* kFirst = "menu_music";

/// Below the game's own threads: a frame waits for nothing the worker makes.
void LowerThisThreadsPriority() {
#ifdef __linux__
  setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
#endif
}

}  // namespace

SoundBank::SoundBank() {
  std::vector<std::string> names = SoundSynth::Names();
  for (std::size_t i = 0; i < names.size(); ++i) {
    // If the table has no such name, the order simply stays as it was.
    if (names[i] != kFirst) continue;
    names.erase(names.begin() + static_cast<std::ptrdiff_t>(i));
    names.insert(names.begin(), kFirst);
    break;
  }
  for (std::string& n : names) {
    auto e = std::make_unique<Entry>();
    e->name = std::move(n);
    entries_.push_back(std::move(e));
  }
}

SoundBank::~SoundBank() {
  // The worker looks at this between clips, so the join waits at most for the clip in progress.
  stop_ = true;
  if (worker_.joinable()) worker_.join();
}

void SoundBank::Start() {
  if (worker_.joinable() || done_) return;
  worker_ = std::thread([this] {
    LowerThisThreadsPriority();
    MakeAll();
  });
}

void SoundBank::WaitForAll() {
  Start();
  while (!done_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void SoundBank::MakeAll() {
  for (auto& e : entries_) {
    if (stop_) break;
    e->clip = SoundSynth::Make(e->name);
    // Pairs with the acquire load in Ready: whoever sees true also sees the whole clip.
    e->ready.store(true, std::memory_order_release);
  }
  done_ = true;
}

const SoundBank::Entry* SoundBank::Find(const std::string& name) const {
  for (const auto& e : entries_)
    if (e->name == name) return e.get();
  return nullptr;
}

bool SoundBank::Knows(const std::string& name) const { return Find(name) != nullptr; }

const SoundClip* SoundBank::Ready(const std::string& name) const {
  const Entry* e = Find(name);
  return e && e->ready.load(std::memory_order_acquire) ? &e->clip : nullptr;
}

}  // namespace fc
