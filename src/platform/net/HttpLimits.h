#pragma once

#include <cstddef>

namespace fc {

/// What the HTTP back-end allows a request. The defaults are the game's;
/// tests shorten the time-outs.
struct HttpLimits {
  long connectTimeoutMs = 10'000;  ///< to reach the server
  long totalTimeoutMs = 30'000;    ///< the whole request, redirects included
  long maxRedirects = 5;
  std::size_t maxDocumentBytes = 1u << 20;  ///< 1 MiB for a text body
  std::size_t maxPictureBytes = 8u << 20;   ///< 8 MiB for a picture's body
  int maxPictureSide = 4096;                ///< a wider or taller picture is refused
  /// Keep decoded pixels. A run without a window keeps only a picture's
  /// size (nothing draws it).
  bool keepPixels = true;
};

}  // namespace fc
