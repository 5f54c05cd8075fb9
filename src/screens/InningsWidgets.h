#pragma once

#include "engine/WidgetSlot.h"

namespace fc {

/// The past innings, reached from the records: a list of the innings kept
/// (date, team, format, score, result) and the story of the one chosen:
/// its line, its worm and Manhattan, and its balls with their commentary.
struct InningsWidgets : ScreenDecl {
  FC_WIDGET(Button, pastInningsButton);  ///< on the records screen
  FC_WIDGET(Panel, inningsScreen);
  FC_WIDGET(Label, inningsTitle);
  FC_WIDGET(DropDown, inningsList);
  FC_WIDGET(Label, inningsEmpty);  ///< shown while no innings is kept
  FC_WIDGET(Panel, inningsStory);
  FC_WIDGET(RichLabel, inningsHeading);
  FC_WIDGET(Chart, inningsWorm);
  FC_WIDGET(Chart, inningsManhattan);
  FC_WIDGET(Panel, inningsActions);
  FC_WIDGET(Button, inningsReplayButton);
  FC_WIDGET(Button, inningsShareButton);
  FC_WIDGET(Label, inningsBalls);  ///< a line a ball: over, batsman, runs, commentary
  FC_WIDGET(Button, inningsBackButton);
  /// Replays the innings on the score card (the last one kept).
  FC_WIDGET(Panel, sbStoryButtons);
  FC_WIDGET(Button, sbReplayButton);
  /// Shares the score card's innings (the last one kept) as a picture.
  FC_WIDGET(Button, sbShareButton);
  /// The strip of a replay in the window: what is replayed, its pace, the way out.
  FC_WIDGET(Panel, replayPanel);
  FC_WIDGET(Label, replayText);
  FC_WIDGET(Panel, replayButtons);
  FC_WIDGET(Button, replaySpeedButton);
  FC_WIDGET(Button, replayEndButton);
};

}  // namespace fc
