#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Services.h"
#include "platform/ads/HouseAds.h"
#include "support/SceneFixture.h"

namespace fc::test {

/// Links that keep what they were asked to open.
class RecordingLinks : public Links {
 public:
  void Open(const std::string& url) override { opened.push_back(url); }
  std::vector<std::string> opened;
};

/// A headless scene with the house ads as its SDK, started.
class HouseAdsFixture {
 public:
  explicit HouseAdsFixture(AdsMode mode = AdsMode::On) {
    HouseAdsSettings s;
    s.mode = mode;
    s.link = "https://store.example.org/store/apps/details?id=org.example.quorbit";
    ads = std::make_unique<HouseAds>(f.ui(), &links, s);
    f.scene().services().ads = ads.get();
    f.scene().services().links = &links;
  }
  /// Real seconds of 1/60 s frames.
  void Seconds(double s) { f.Frames(static_cast<int>(s * 60.0 + 0.5)); }
  bool Visible(const std::string& id) { return f.ui().IsVisible(id); }

  SceneFixture f;
  RecordingLinks links;
  std::unique_ptr<HouseAds> ads;
};

}  // namespace fc::test
