#include "platform/ads/HouseAds.h"

#include <algorithm>

#include "engine/Services.h"
#include "engine/Ui.h"
#include "platform/ads/HouseBannerView.h"

namespace fc {

namespace {

/// Where the alignment flags put the banner on the screens: a bottom
/// banner takes the window's banner strip (anchor `banner`), which the
/// screens and the table leave free; a top banner lies over the top edge,
/// left, centred or right; a banner in the middle over the centre.
struct VerticalRow {
  int flag;
  Anchor anchors[3];  ///< left, centred, right
};
constexpr VerticalRow kVertical[] = {{AdAlign::Top, {Anchor::TopLeft, Anchor::Top, Anchor::TopRight}},
                                     {AdAlign::Bottom, {Anchor::Banner, Anchor::Banner, Anchor::Banner}},
                                     {AdAlign::VerticalCenter, {Anchor::Center, Anchor::Center, Anchor::Center}}};
constexpr int kHorizontal[] = {AdAlign::Left, AdAlign::HorizontalCenter, AdAlign::Right};

/// The anchor of an alignment; a missing vertical flag is the bottom, a
/// missing horizontal one the centre (as the SDK's default).
Anchor AnchorFor(int alignment) {
  const VerticalRow* v = &kVertical[1];
  for (const VerticalRow& r : kVertical)
    if (alignment & r.flag) v = &r;
  int h = 1;
  for (int i = 0; i < 3; ++i)
    if (alignment & kHorizontal[i]) h = i;
  return v->anchors[h];
}

const AdError kNoFill{aderror::NoFill, "no ad to show (no fill)"};
const AdError kAdsOff{aderror::AdsOff, "ads are turned off"};
const AdError kNotStarted{aderror::NotInitialised, "the ad SDK has not started"};

}  // namespace

HouseAds::HouseAds(UiModel& ui, Links* links, HouseAdsSettings settings)
    : ui_(ui),
      links_(links),
      settings_(std::move(settings)),
      interstitial_("adInterstitial", false,
                    [this](AdEvent e, const AdError& err) { Post([this, e, err] { NotifyInterstitial(e, err); }); }),
      rewarded_("adRewarded", true,
                [this](AdEvent e, const AdError& err) { Post([this, e, err] { NotifyRewarded(e, err); }); }) {}

HouseAds::~HouseAds() {
  for (auto& v : views_) v->Detach();
}

void HouseAds::BuildWidgets() {
  if (built_) return;
  built_ = true;
  // Made after the game's screens, so the full-screen ads are drawn over
  // every one of them, questions included.
  banner_ = &ui_.Add("adBanner", WidgetKind::Panel);
  Widget& banner = *banner_;
  banner.shown = false;
  banner.style = {.anchor = Anchor::Banner, .bg = Background::Strip, .keys = Keys::Never};
  // The whole banner is one button, so it fits the strip in any window.
  bannerGet_ = &ui_.Add("adBannerGet", WidgetKind::Button, banner.id());
  Widget& get = *bannerGet_;
  get.text = "Ad   " + settings_.game + ", new from " + settings_.maker + "  -  Get it";
  get.style = {.font = Font::Small, .role = Role::Primary, .fillHeight = true};
  get.operation = "open the banner's ad";
  get.onClick = [this] {
    std::shared_ptr<HouseBannerView> shown;
    for (auto& v : views_)
      if (v->onScreen()) shown = v;
    if (!shown) return;
    if (links_ && !settings_.link.empty()) links_->Open(settings_.link);
    std::weak_ptr<HouseBannerView> self = shown;
    Post([self] {
      auto v = self.lock();
      if (v && !v->destroyed()) v->opened.Raise();
    });
    Post([self] {
      auto v = self.lock();
      if (v && !v->destroyed()) v->closed.Raise();
    });
  };
  interstitial_.Build(ui_, settings_, links_);
  rewarded_.Build(ui_, settings_, links_);
}

void HouseAds::Initialize() {
  BuildWidgets();
  RefreshBanner();
  starting_ = true;
  startDue_ = now_ + settings_.startSeconds;
}

void HouseAds::StartLoad(HouseBannerView& view) {
  if (std::find_if(views_.begin(), views_.end(), [&](auto& v) { return v.get() == &view; }) == views_.end()) return;
  view.StartLoading(now_ + settings_.loadSeconds);
}

std::shared_ptr<AdBannerView> HouseAds::CreateBannerView(AdSize size, int alignment) {
  auto view = std::make_shared<HouseBannerView>(*this, size, alignment);
  views_.push_back(view);
  return view;
}

std::size_t HouseAds::bannerViewCount() const {
  return static_cast<std::size_t>(std::count_if(views_.begin(), views_.end(),
                                                [this](const auto& v) { return !v->destroyed() && v != sdkBanner_; }));
}

void HouseAds::ShowBanner(int alignment) {
  if (sdkBanner_) sdkBanner_->Destroy();
  sdkBanner_ = std::make_shared<HouseBannerView>(*this, AdSize::Standard, alignment);
  views_.push_back(sdkBanner_);
  // The SDK's own banner reports to the banner delegate.
  sdkBanner_->loaded.Subscribe([this] {
    if (bannerDelegate_) bannerDelegate_(AdEvent::Opened, {});
  });
  sdkBanner_->failedToLoad.Subscribe([this](const AdError& e) {
    if (bannerDelegate_) bannerDelegate_(AdEvent::Error, e);
  });
  sdkBanner_->LoadAd();
}

void HouseAds::DismissBanner() {
  if (!sdkBanner_) return;
  const bool wasShown = sdkBanner_->state() == HouseBannerView::State::Loaded;
  sdkBanner_->Destroy();
  sdkBanner_.reset();
  if (wasShown)
    Post([this] {
      if (bannerDelegate_) bannerDelegate_(AdEvent::Closed, {});
    });
}

void HouseAds::RefreshBanner() {
  Widget* strip = banner_;
  if (!strip) return;
  const HouseBannerView* top = nullptr;
  for (auto& v : views_)
    if (v->onScreen()) top = v.get();
  // While ads are on the strip keeps its place from the start, empty until
  // a banner has loaded, so the screens and the table do not jump when it
  // comes.
  strip->shown = enabled();
  bannerGet_->shown = top != nullptr;
  strip->style.anchor = top ? AnchorFor(top->alignment()) : Anchor::Banner;
}

void HouseAds::ShowFullScreen(HouseFullScreenAd& ad, double seconds,
                              const std::function<void(AdEvent, const AdError&)>& notify, const char* what) {
  AdError error;
  if (!enabled())
    error = kAdsOff;
  else if (!initialised_)
    error = kNotStarted;
  else if (!ad.loaded())
    error = AdError{aderror::NotLoaded, std::string("no ") + what + " loaded"};
  if (error.code != 0) {
    Post([notify, error] { notify(AdEvent::Error, error); });
    return;
  }
  ad.Show(now_, seconds);
}

void HouseAds::ShowInterstitial(const std::string&) {
  ShowFullScreen(
      interstitial_, settings_.interstitialSeconds,
      [this](AdEvent e, const AdError& err) { NotifyInterstitial(e, err); }, "interstitial");
}

void HouseAds::ShowRewarded(const std::string&) {
  ShowFullScreen(
      rewarded_, settings_.rewardedSeconds, [this](AdEvent e, const AdError& err) { NotifyRewarded(e, err); },
      "rewarded video");
}

void HouseAds::Notify(AdEvent event, const AdError& error, const AdDelegate& delegate, Signal<>* opened,
                      Signal<>* closed, Signal<>* reward, Signal<const AdError&>* failed) {
  if (delegate) delegate(event, error);
  switch (event) {
    case AdEvent::Opened: opened->Raise(); break;
    case AdEvent::Closed: closed->Raise(); break;
    case AdEvent::Reward:
      if (reward) reward->Raise();
      break;
    case AdEvent::Error: failed->Raise(error); break;
  }
}

void HouseAds::NotifyInterstitial(AdEvent event, const AdError& error) {
  Notify(event, error, interstitialDelegate_, &interstitialOpened, &interstitialClosed, nullptr, &interstitialFailed);
}

void HouseAds::NotifyRewarded(AdEvent event, const AdError& error) {
  Notify(event, error, rewardedDelegate_, &rewardedOpened, &rewardedClosed, &rewardEarned, &rewardedFailed);
}

void HouseAds::Poll(double realSeconds) {
  now_ = std::max(now_, realSeconds);
  if (starting_ && now_ >= startDue_) {
    starting_ = false;
    initialised_ = enabled();
    const bool ok = initialised_;
    Post([this, ok] {
      if (initDelegate_) initDelegate_(ok, ok ? AdError{} : kAdsOff);
    });
    if (ok) {
      interstitial_.Load(now_, settings_.loadSeconds, filled());
      rewarded_.Load(now_, settings_.loadSeconds, filled());
    }
  }
  for (auto& v : views_)
    if (v->state() == HouseBannerView::State::Loading && now_ >= v->loadDue()) {
      const AdError why = !enabled() ? kAdsOff : !initialised_ ? kNotStarted : kNoFill;
      v->FinishLoad(initialised_ && filled(), why);
    }
  // Destroyed views whose last notification has gone are forgotten.
  views_.erase(
      std::remove_if(views_.begin(), views_.end(), [](const auto& v) { return v->destroyed() && v.use_count() == 1; }),
      views_.end());
  interstitial_.Poll(now_);
  rewarded_.Poll(now_);
  // What was queued up to now is delivered now; what the handlers queue
  // goes out with the next poll.
  std::vector<std::function<void()>> due;
  due.swap(queue_);
  for (auto& n : due) n();
}

}  // namespace fc
