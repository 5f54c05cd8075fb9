#pragma once

#include "engine/WidgetRows.h"
#include "engine/WidgetSlot.h"

namespace fc {

/// The innings result: won or lost with the comment, career runs, the
/// feedback question and the ways on.
struct GameOverWidgets : ScreenDecl {
  FC_WIDGET(Panel, gameOverPanel);
  FC_WIDGET(Panel, gameOverWonPanel);
  FC_WIDGET(Label, wonTitle);
  FC_WIDGET(RichLabel, gameWonWkts);
  FC_WIDGET(RichLabel, gameWonComment);
  FC_WIDGET(Panel, gameOverLostPanel);
  FC_WIDGET(Label, lostTitle);
  FC_WIDGET(RichLabel, gameLostRuns);
  FC_WIDGET(Panel, gameLostCommentPanel);
  FC_WIDGET(RichLabel, gameLostComment);
  FC_WIDGET(RichLabel, finalScore);
  FC_WIDGET(Panel, careerRunsRow);
  FC_WIDGET(RichLabel, careerRuns);
  FC_WIDGET(Panel, feedbackPanel);
  FC_WIDGET(Label, feedbackText);
  FC_WIDGET(Panel, feedbackButtons);
  FC_WIDGET(Button, feedbackButton);
  FC_WIDGET(Button, shareButton);
  FC_WIDGET(Panel, gameOverButtons);
  FC_WIDGET(Button, playAgainButton);  ///< the same team and format, a new target
  FC_WIDGET(Button, newGameButton);
  FC_WIDGET(Button, restartButton);
  FC_WIDGET(Button, gameOverScorecardButton);
};

}  // namespace fc
