/*
 * Runs one full-screen ad through loading, loaded, showing and closed, using times handed in by
 * the caller. Build must come first, since Show does nothing without the widgets. Poll ends a load
 * and drives the countdown, and Close starts the next load, so one Load call keeps the ad
 * supplied. The rewarded form adds a skip button and a reward event.
 */
#include "platform/ads/HouseFullScreenAd.h"

#include <cmath>

#include "engine/Services.h"
#include "engine/Ui.h"
#include "platform/ads/HouseAdsSettings.h"
#include "platform/ads/HousePoster.h"

namespace fc {

void HouseFullScreenAd::Build(UiModel& ui, const HouseAdsSettings& settings, Links* links) {
  if (ui_) return;
  ui_ = &ui;
  panel_ = &ui.Add(id_, WidgetKind::Panel);
  Widget& panel = *panel_;
  panel.shown = false;
  panel.style = {.anchor = Anchor::Fill, .modal = true};  // an opaque screen of its own
  auto label = [&](const std::string& suffix, const std::string& text, Font font) -> Widget& {
    Widget& w = ui.Add(id_ + suffix, WidgetKind::Label, id_);
    w.text = text;
    w.style = {.font = font, .align = Align::Center};
    return w;
  };
  label("Tag", rewarded_ ? "Ad - watch to the end for your reward" : "Ad", Font::Small);
  label("Title", settings.game, Font::Huge).style.role = Role::Title;
  label("Maker", "the new game from " + settings.maker, Font::Large);
  ui.Add(id_ + "Poster", WidgetKind::RawImage, id_).image = HousePoster::Make(320, 220);
  label("Text", settings.line, Font::Large);
  Widget& get = ui.Add(id_ + "Get", WidgetKind::Button, id_);
  get.text = "Get " + settings.game;
  get.style = {.font = Font::Large, .role = Role::Primary};
  get.operation = "open the other game's store page";
  // Copied so that the click handler does not depend on the caller's settings.
  const std::string link = settings.link;
  get.onClick = [links, link] {
    if (links && !link.empty()) links->Open(link);
  };
  countdown_ = &label("Countdown", "", Font::Large);
  if (rewarded_) {
    skip_ = &ui.Add(id_ + "Skip", WidgetKind::Button, id_);
    Widget& skip = *skip_;
    skip.text = "Skip (no reward)";
    skip.style.role = Role::Ghost;
    skip.operation = "close the rewarded video early";
    skip.onClick = [this] { Close(true); };
  }
  close_ = &ui.Add(id_ + "Close", WidgetKind::Button, id_);
  Widget& close = *close_;
  close.text = "Close";
  close.style.font = Font::Large;
  close.shown = false;
  close.operation = "close the ad";
  close.onClick = [this] { Close(false); };
}

void HouseFullScreenAd::Load(double now, double seconds, bool filled) {
  // Remembered even when the call is otherwise ignored, because Close reuses both values for the
  // next load.
  reloadSeconds_ = seconds;
  reloadFilled_ = filled;
  if (loaded_ || loading_) return;
  loading_ = true;
  filled_ = filled;
  loadDue_ = now + seconds;
}

void HouseFullScreenAd::Show(double now, double seconds) {
  if (!loaded_ || showing_ || !ui_) return;
  // A load is spent by showing it; another Show needs a new load to finish first.
  loaded_ = false;
  showing_ = true;
  countdownOver_ = false;
  now_ = now;
  endsAt_ = now + seconds;
  panel_->shown = true;
  close_->shown = false;
  if (skip_) skip_->shown = true;
  notify_(AdEvent::Opened, {});
  // Fills in the countdown at once, so the text of the previous showing is not seen; with 5
  // seconds it starts at 5.
  Poll(now);
}

void HouseFullScreenAd::Poll(double now) {
  now_ = now;
  if (loading_ && now >= loadDue_) {
    loading_ = false;
    loaded_ = filled_;  // an unfilled request stays empty; the game asks and is told
  }
  if (!showing_ || countdownOver_) return;
  const double left = endsAt_ - now;
  if (left > 0.0) {
    // Rounded up, so 4.2 seconds left reads 5 and 0.3 reads 1; 0 is never displayed.
    const int s = static_cast<int>(std::ceil(left));
    countdown_->text = (rewarded_ ? "Reward in " : "You can close this in ") + std::to_string(s);
    return;
  }
  // Makes the lines below run once per showing, so the reward is notified a single time.
  countdownOver_ = true;
  countdown_->text = rewarded_ ? "Reward granted" : "";
  close_->shown = true;
  if (rewarded_) {
    if (skip_) skip_->shown = false;
    notify_(AdEvent::Reward, {});
  }
}

void HouseFullScreenAd::Close(bool early) {
  if (!showing_) return;
  // Skip passes early as true and may close during the countdown, which leaves the reward
  // ungranted.
  if (!early && !countdownOver_) return;  // the close button is not there yet
  showing_ = false;
  panel_->shown = false;
  notify_(AdEvent::Closed, {});
  // Counts from the last polled time: closed at 20.0 with a load time of 1.5, the next ad is due
  // at 21.5.
  Load(now_, reloadSeconds_, reloadFilled_);
}

}  // namespace fc
