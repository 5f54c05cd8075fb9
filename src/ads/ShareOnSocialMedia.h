#pragma once

#include "engine/Behaviour.h"
#include "engine/Routine.h"

namespace fc {

/// Shares a screenshot of the current screen: after the frame has been
/// drawn, the picture goes to `sharedImage.png` in the cache folder (the
/// last one replaced) and then to the share service with a subject and a
/// text. A failure on the way writes one line to the log and shares nothing.
class ShareOnSocialMedia : public Behaviour {
 public:
  static constexpr const char* kFileName = "sharedImage.png";
  static constexpr const char* kSubject = "This is my score";
  static constexpr const char* kText = "Howzzat! My Score....";

  /// Starts the share and returns at once.
  void ShareScore();
  Routine TakeScreenShotAndShare();
};

}  // namespace fc
