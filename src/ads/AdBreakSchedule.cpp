#include "ads/AdBreakSchedule.h"

#include "ads/InterstitialAtBreaks.h"
#include "engine/Scene.h"
#include "match/MatchState.h"
#include "match/ScoreManager.h"

namespace fc {

void AdBreakSchedule::OnFirstFrame() {
  inningsOver_ = !MatchState::Of(scene()).gameResult.empty();
  if (!interstitial) return;
  interstitial->OnInterstitialAdClosed.Subscribe([this] { KeepEndedInningsStopped(); });
  interstitial->OnInterstitialAdError.Subscribe([this] { KeepEndedInningsStopped(); });
}

void AdBreakSchedule::KeepEndedInningsStopped() {
  // The interstitial resumes the game when it is over; an innings that has
  // ended must not play on behind its result.
  if (!MatchState::Of(scene()).gameResult.empty()) scene().clock().Stop();
}

void AdBreakSchedule::Break() {
  if (!breakObject) return;
  breakObject->SetShown(false);
  breakObject->SetShown(true);
  KeepEndedInningsStopped();
}

void AdBreakSchedule::OnFrame() {
  const bool over = !MatchState::Of(scene()).gameResult.empty();
  if (over == inningsOver_) return;
  inningsOver_ = over;
  const double played = scene().clock().gameSeconds();
  if (!over || played < lastBreakPlay_ + playSecondsBetweenBreaks) return;
  lastBreakPlay_ = played;
  Break();
}

}  // namespace fc
