/*
 * Runs the share as a routine that waits for the end of the frame, then captures the screen,
 * writes the picture and hands its path over, leaving at the first step that fails.
 */
#include "ads/ShareOnSocialMedia.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Scene.h"

namespace fc {

void ShareOnSocialMedia::ShareScore() { StartRoutine(TakeScreenShotAndShare()); }

Routine ShareOnSocialMedia::TakeScreenShotAndShare() {
  co_await FrameEnd{};
  Services& s = scene().services();
  if (!s.screen || !s.images || !s.share || !s.app) {
    scene().Log("Share: this run has no screen capture or share service");
    co_return;
  }
  const int width = s.screen->width(), height = s.screen->height();
  // Three bytes a pixel, so 1280 by 720 takes 2,764,800. A negative size counts as 0 and gives an
  // empty buffer, which the next check turns away.
  std::vector<std::uint8_t> image(static_cast<std::size_t>(std::max(width, 0)) *
                                  static_cast<std::size_t>(std::max(height, 0)) * 3);
  if (image.empty() || !s.screen->Capture(image)) {
    scene().Log("Share: the screen could not be captured");
    co_return;
  }
  std::string folder = s.app->cacheFolder();
  if (folder.empty()) {
    scene().Log("Share: no cache folder for the picture");
    co_return;
  }
  // back() needs the non-empty folder checked above.
  if (folder.back() != '/') folder += '/';
  const std::string path = folder + kFileName;
  std::string error;
  if (!s.images->WritePng(path, width, height, image, &error)) {
    scene().Log("Share: " + error);
    co_return;
  }
  image = {};  // the picture is in the file now
  s.share->ShareFile(path, kSubject, kText);
}

}  // namespace fc
