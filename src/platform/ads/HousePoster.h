#pragma once

#include <memory>

namespace fc {

struct Image;

/// The picture of the promoted game on the house ads: a night sky with
/// stars, a planet and the gold ring of an orbit. Drawn once, in code, so
/// the SDK ships no picture files.
class HousePoster {
 public:
  static std::shared_ptr<Image> Make(int width, int height);
};

}  // namespace fc
