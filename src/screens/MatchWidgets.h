#pragma once

#include "engine/WidgetRows.h"
#include "engine/WidgetSlot.h"

namespace fc {

/// The match: the strip over the table (score, chase, power play), the
/// paused notice, and below the bats the batsmen at the crease, the match
/// controls and the on-screen bats.
struct MatchWidgets : ScreenDecl {
  FC_WIDGET(Panel, matchScreen);
  FC_WIDGET(Panel, scorePanel);
  FC_WIDGET(Panel, scoreRow);
  FC_WIDGET(Panel, totalFlow);
  FC_WIDGET(Label, scoreText);
  FC_WIDGET(Label, wicketText);
  FC_WIDGET(Panel, ballsFlow);
  FC_WIDGET(Label, ballAmountText);
  FC_WIDGET(Label, targetBallsText);
  FC_WIDGET(Panel, rateRow);
  FC_WIDGET(Label, strikeRate);
  FC_WIDGET(Label, powerPlayText);
  FC_WIDGET(Label, currentFormatText);
  FC_WIDGET(RichLabel, runText);
  FC_WIDGET(Label, ballText);
  FC_WIDGET(Label, strikeRateText);
  FC_WIDGET(Panel, targetPanel);
  FC_WIDGET(Panel, requiredFlow);
  FC_WIDGET(Label, runsRequiredText);
  FC_WIDGET(Label, ballsRemainText);
  FC_WIDGET(Panel, targetRow);
  FC_WIDGET(Label, targetScoreText);
  FC_WIDGET(Label, wicketRemainText);
  FC_WIDGET(Slider, targetBar);
  FC_WIDGET(Label, commentaryText);  ///< the line on the ball just played
  FC_WIDGET(Panel, pausedPanel);
  FC_WIDGET(Label, pausedText);
  FC_WIDGET(Label, pausedHint);
  FC_WIDGET(Panel, resumePanel);       ///< "Resume your innings (92 for 3 after 61 balls)?"
  FC_WIDGET(Label, resumePanel_text);  ///< the question, which the match writes the score into
  FC_WIDGET(Button, resumeYes);
  FC_WIDGET(Button, resumeNo);

  FC_WIDGET(Panel, matchBottom);
  FC_WIDGET(Panel, crease);
  FC_WIDGET(Panel, leftBatPanel);
  FC_WIDGET(RichLabel, leftBatNo);
  FC_WIDGET(RichLabel, leftBatName);
  FC_WIDGET(RichLabel, leftBatRuns);
  FC_WIDGET(Panel, rightBatPanel);
  FC_WIDGET(RichLabel, rightBatNo);
  FC_WIDGET(RichLabel, rightBatName);
  FC_WIDGET(RichLabel, rightBatRuns);
  FC_WIDGET(Panel, matchControls);
  FC_WIDGET(Button, pauseButton);
  FC_WIDGET(Button, resumeButton);
  FC_WIDGET(Button, leaveMatchButton);
  FC_WIDGET(Button, cameraButton);
  FC_WIDGET(Button, rewardAdButton);
  FC_WIDGET(Panel, leavePanel);  ///< "Leave this innings? It counts as played."
  FC_WIDGET(Button, leaveYes);
  FC_WIDGET(Button, leaveNo);
  FC_WIDGET(Panel, batButtons);
  FC_WIDGET(Button, leftBatButton);
  FC_WIDGET(Button, rightBatButton);
};

}  // namespace fc
