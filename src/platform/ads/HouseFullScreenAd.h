#pragma once

#include <functional>
#include <string>

#include "engine/AdTypes.h"

namespace fc {

class Links;
class UiModel;
class Widget;
struct HouseAdsSettings;

/// One full-screen ad of the house SDK: the interstitial or the rewarded
/// video. It is a modal panel over every screen with the promoted game, a
/// button that opens its store page and a countdown in real seconds:
///
/// - interstitial: the close button appears when the countdown ends;
/// - rewarded: the reward is granted when the countdown ends and the close
///   button appears; a skip button closes it before then, without reward.
///
/// After a showing the next ad loads in the SDK's load time. Notifications
/// go to `notify`, which queues them for the SDK's next poll.
class HouseFullScreenAd {
 public:
  using Notify = std::function<void(AdEvent, const AdError&)>;

  /// `id` is the panel's widget id and the prefix of its children's.
  HouseFullScreenAd(std::string id, bool rewarded, Notify notify)
      : id_(std::move(id)), rewarded_(rewarded), notify_(std::move(notify)) {}

  /// Makes the panel (hidden); once, when the SDK starts.
  void Build(UiModel& ui, const HouseAdsSettings& settings, Links* links);
  /// Starts loading the next ad; `filled` false never fills it.
  void Load(double now, double seconds, bool filled);
  bool loaded() const { return loaded_; }
  bool showing() const { return showing_; }
  /// Shows the loaded ad: `Opened` now, the countdown from `now`.
  void Show(double now, double seconds);
  /// Finishes a load that came due and runs the countdown.
  void Poll(double now);

 private:
  void Close(bool early);

  std::string id_;
  bool rewarded_;
  Notify notify_;
  UiModel* ui_ = nullptr;
  // Its widgets, once built (no skip on an interstitial).
  Widget* panel_ = nullptr;
  Widget* countdown_ = nullptr;
  Widget* skip_ = nullptr;
  Widget* close_ = nullptr;
  bool loading_ = false;
  bool filled_ = false;
  double loadDue_ = 0.0;
  bool loaded_ = false;
  bool showing_ = false;
  bool countdownOver_ = false;
  double endsAt_ = 0.0;
  double now_ = 0.0;
  double reloadSeconds_ = 0.0;
  bool reloadFilled_ = true;
};

}  // namespace fc
