/*
 * Builds the links, share, picture and ad services in one owner and lends them out as raw
 * pointers, first into a Services record and later into the scene made from it, so this object
 * must outlive both borrowers.
 */
#include "app/OutreachServices.h"

#include "app/Options.h"
#include "engine/Scene.h"
#include "platform/ads/HouseAds.h"
#include "platform/desktop/CardPicture.h"
#include "platform/desktop/DefaultProgram.h"
#include "platform/desktop/LoggedLinks.h"
#include "platform/desktop/LoggedShare.h"
#include "platform/desktop/ModelScreen.h"
#include "platform/desktop/PngImageWriter.h"

namespace fc {

OutreachServices::OutreachServices(Log* log, bool desktop) {
  if (desktop) opener_ = std::make_unique<DefaultProgram>();
  // Without the desktop flag opener_ is still null, and links and share are handed that null.
  links_ = std::make_unique<LoggedLinks>(log, opener_.get());
  share_ = std::make_unique<LoggedShare>(log, opener_.get());
  images_ = std::make_unique<PngImageWriter>();
  cards_ = std::make_unique<CardPicture>();
}

// Defined here because the header only forward-declares the member types, and unique_ptr needs
// them complete to delete them.
OutreachServices::~OutreachServices() = default;

void OutreachServices::AddTo(Services& services) {
  services.links = links_.get();
  services.share = share_.get();
  services.images = images_.get();
  services.cards = cards_.get();
}

void OutreachServices::Attach(Scene& scene, const Options& options, const LinkSettings& links) {
  Services& s = scene.services();
  if (!s.screen) {
    screen_ = std::make_unique<ModelScreen>(scene.ui(), options.width, options.height);
    s.screen = screen_.get();
  }
  HouseAdsSettings settings;
  // Any word other than "off" or "no-fill" turns the ads on.
  settings.mode = options.ads == "off" ? AdsMode::Off : options.ads == "no-fill" ? AdsMode::NoFill : AdsMode::On;
  settings.link = links.OtherGamePage();
  ads_ = std::make_unique<HouseAds>(scene.ui(), links_.get(), settings);
  s.ads = ads_.get();
}

}  // namespace fc
