#pragma once

#include <memory>
#include <string>

#include "ads/LinkSettings.h"

namespace fc {

class CardPainter;
class DefaultProgram;
class HouseAds;
class ImageWriter;
class Links;
class Log;
class ModelScreen;
class Scene;
class Share;
struct Options;
struct Services;

/// The services of the game's ads and outreach for one run: the links and
/// the share (logged; on the desktop also opened with the default
/// program), PNG files, the house ads and, without a window, a screen of
/// the widget model to capture. Outlives the scene that borrows them.
class OutreachServices {
 public:
  OutreachServices(Log* log, bool desktop);
  ~OutreachServices();

  /// Links, share and picture files, before the scene is made.
  void AddTo(Services& services);
  /// The house ads in the scene's screens (and the model screen when the
  /// scene has no screen of its own), before the scene is built.
  void Attach(Scene& scene, const Options& options, const LinkSettings& links);

 private:
  std::unique_ptr<DefaultProgram> opener_;
  std::unique_ptr<Links> links_;
  std::unique_ptr<Share> share_;
  std::unique_ptr<ImageWriter> images_;
  std::unique_ptr<CardPainter> cards_;
  std::unique_ptr<ModelScreen> screen_;
  std::unique_ptr<HouseAds> ads_;
};

}  // namespace fc
