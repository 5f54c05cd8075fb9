#include "assembly/InningsLayout.h"

#include "assembly/LayoutBuilder.h"
#include "screens/ScreenWidgets.h"

namespace fc {

using layout::kTop;

void BuildInningsScreen(layout::LayoutBuilder& l, ScreenWidgets& s) {
  l.Add(s.pastInningsButton, s.recordsButtons, "Past innings", {{"role", "primary"}});
  auto& p = s.inningsScreen;
  l.Add(p, kTop, "", {{"anchor", "fill"}}).shown = false;
  l.Add(s.inningsTitle, p, "Past innings", {{"font", "huge"}, {"role", "title"}, {"align", "center"}});
  l.Add(s.inningsList, p).caption = "Date, team, format, score, result";
  l.Add(s.inningsEmpty, p, "No innings played yet: play one and its story is kept here.", {{"align", "center"}})
      .shown = false;
  auto& story = s.inningsStory;
  l.Add(story, p);
  l.Add(s.inningsHeading, story, "", {{"align", "center"}});
  l.Add(s.inningsWorm, story).caption = "Worm: runs against balls";
  l.Add(s.inningsManhattan, story).caption = "Manhattan: runs an over";
  l.Row(s.inningsActions, story);
  l.Add(s.inningsReplayButton, s.inningsActions, "Replay");
  l.Add(s.inningsShareButton, s.inningsActions, "Share card");
  l.Add(s.inningsBalls, story, "", {{"font", "small"}}).caption = "Ball by ball";
  l.Add(s.inningsBackButton, p, "Back", {{"role", "ghost"}, {"back", "1"}});
  l.Add(s.sbReplayButton, s.sbPanel, "Replay this innings");
  // Over the match while a replay plays, in the replay's own scene only.
  auto& r = s.replayPanel;
  // It takes every touch while a replay plays: the replay's inputs alone
  // work its table, and its result's buttons wait behind it.
  l.Add(r, kTop, "", {{"anchor", "bottom"}, {"bg", "strip"}, {"modal", "1"}, {"dim", "0"}}).shown = false;
  l.Add(s.replayText, r, "", {{"font", "small"}, {"align", "center"}, {"line", "1"}});
  l.Row(s.replayButtons, r);
  l.Add(s.replaySpeedButton, s.replayButtons, "Pace 1x", {{"size", "compact"}});
  l.Add(s.replayEndButton, s.replayButtons, "End replay", {{"size", "compact"}, {"role", "primary"}});
}

}  // namespace fc
