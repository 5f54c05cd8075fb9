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
  if (!MatchState::Of(scene()).gameResult.empty()) scene().clock().scale = 0.0f;
}

void AdBreakSchedule::Break() {
  if (!breakObject) return;
  breakObject->SetShown(false);
  breakObject->SetShown(true);
  KeepEndedInningsStopped();
}

void AdBreakSchedule::OnFrame() {
  const int ball = MatchState::Of(scene()).ball;
  if (ball < lastBreakBall_) lastBreakBall_ = 0;  // a new innings
  const bool over = !MatchState::Of(scene()).gameResult.empty();
  if (over != inningsOver_) {
    inningsOver_ = over;
    if (over) {
      lastBreakBall_ = ball;
      Break();
      return;
    }
  }
  if (over || ballsBetweenBreaks <= 0 || ball < lastBreakBall_ + ballsBetweenBreaks) return;
  lastBreakBall_ = ball - ball % ballsBetweenBreaks;
  Break();
}

}  // namespace fc
