/*
 * Builds a whole scene for the ad, link and share tests and drives it frame by frame. The
 * constructor fills in the scene's services, then builds the scene and runs one frame of no
 * length. StartT20 goes from the menu to a match, Seconds moves time on, and Visible and Logged
 * read the outcome from the interface and the shared log.
 */
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/ProcessApp.h"
#include "assembly/SceneBuilder.h"
#include "match/ScoreManager.h"
#include "platform/TempFolder.h"
#include "platform/ads/HouseAds.h"
#include "platform/desktop/LoggedLinks.h"
#include "platform/desktop/LoggedShare.h"
#include "platform/desktop/ModelScreen.h"
#include "platform/desktop/PngImageWriter.h"
#include "support/SceneFixture.h"

namespace fc::test {

/// The whole scene as the headless program builds it, with the house ads,
/// the logged links and share, PNG files and the model screen; the cache
/// folder is a fresh temporary one.
class OutreachScene {
 public:
  explicit OutreachScene(AdsMode mode = AdsMode::On)
      : app(folder / "cache/flipper-cricket"), links(&f.log, nullptr), share(&f.log, nullptr) {
    Services& s = f.scene().services();
    s.app = &app;
    s.links = &links;
    s.share = &share;
    s.images = &images;
    screen = std::make_unique<ModelScreen>(f.ui(), 270, 480);
    s.screen = screen.get();
    HouseAdsSettings settings;
    settings.mode = mode;
    settings.link = config.links.OtherGamePage();
    ads = std::make_unique<HouseAds>(f.ui(), &links, settings);
    s.ads = ads.get();
    config.dataDir = FC_SOURCE_DIR "/data";
    std::string error;
    built = BuildScene(f.scene(), config, &error);
    EXPECT_TRUE(built) << error;
    f.scene().Frame(0.0f);
  }
  // Sixty frames make a second; the added half rounds to the nearest frame, so 1.5 gives 90.
  void Seconds(double s) { f.Frames(static_cast<int>(s * 60.0 + 0.5)); }
  bool Visible(const std::string& id) { return f.ui().IsVisible(id); }
  // A failed ASSERT leaves only this function, so the calling test runs on.
  void StartT20() {
    ASSERT_TRUE(f.ui().Choose("teamSelectList", 2));
    ASSERT_TRUE(f.ui().Choose("formatSelectList", 1));
    ASSERT_TRUE(f.ui().Click("playT20Button"));
  }
  bool Logged(const std::string& line) const {
    for (auto& l : f.log.lines)
      if (l == line) return true;
    return false;
  }

  // Members are built in this order, and app, links and share need folder and f to exist first.
  TempFolder folder;
  SceneFixture f;
  SceneConfig config;
  ProcessApp app;
  LoggedLinks links;
  LoggedShare share;
  PngImageWriter images;
  std::unique_ptr<ModelScreen> screen;
  std::unique_ptr<HouseAds> ads;
  bool built = false;
};

}  // namespace fc::test
