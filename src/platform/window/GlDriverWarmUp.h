#pragma once

#include <thread>
#include <vector>

namespace fc {

/// Loads the system's OpenGL libraries on a helper thread while the main
/// thread starts the video system, so that opening the window finds them
/// already mapped and relocated (on a software renderer the driver and the
/// compiler under it are tens of megabytes, a fifth of the time to the first
/// frame). Only a head start: the window loads the same files by the same
/// names itself, and nothing fails when one of them is missing. The files
/// stay loaded while this object lives.
class GlDriverWarmUp {
 public:
  GlDriverWarmUp() = default;
  ~GlDriverWarmUp();
  GlDriverWarmUp(const GlDriverWarmUp&) = delete;
  GlDriverWarmUp& operator=(const GlDriverWarmUp&) = delete;

  /// Starts loading, unless already started.
  void Start();
  /// Waits for the loading to end.
  void Finish();

 private:
  std::thread thread_;
  bool started_ = false;
  std::vector<void*> handles_;
};

}  // namespace fc
