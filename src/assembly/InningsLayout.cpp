#include "assembly/InningsLayout.h"

#include "assembly/LayoutBuilder.h"
#include "screens/ScreenWidgets.h"

namespace fc {

using layout::kTop;

void BuildInningsScreen(layout::LayoutBuilder& l, ScreenWidgets& s) {
  l.Add(s.pastInningsButton, s.recordsButtons, "Past innings", {.role = Role::Primary});
  auto& p = s.inningsScreen;
  l.Add(p, kTop, "", {.anchor = Anchor::Fill}).shown = false;
  l.Add(s.inningsTitle, p, "Past innings", {.font = Font::Huge, .role = Role::Title, .align = Align::Center});
  l.Add(s.inningsList, p).caption = "Date, team, format, score, result";
  l.Add(s.inningsEmpty, p, "No innings played yet: play one and its story is kept here.", {.align = Align::Center})
      .shown = false;
  auto& story = s.inningsStory;
  l.Add(story, p);
  l.Add(s.inningsHeading, story, "", {.align = Align::Center});
  l.Add(s.inningsWorm, story).caption = "Worm: runs against balls";
  l.Add(s.inningsManhattan, story).caption = "Manhattan: runs an over";
  l.Row(s.inningsActions, story);
  l.Add(s.inningsReplayButton, s.inningsActions, "Replay");
  l.Add(s.inningsShareButton, s.inningsActions, "Share card");
  l.Add(s.inningsBalls, story, "", {.font = Font::Small}).caption = "Ball by ball";
  l.Add(s.inningsBackButton, p, "Back", {.role = Role::Ghost, .back = true});
  l.Row(s.sbStoryButtons, s.sbPanel);
  l.Add(s.sbReplayButton, s.sbStoryButtons, "Replay");
  l.Add(s.sbShareButton, s.sbStoryButtons, "Share card");
  // Over the match while a replay plays, in the replay's own scene only.
  auto& r = s.replayPanel;
  // It takes every touch while a replay plays: the replay's inputs alone
  // work its table, and its result's buttons wait behind it.
  l.Add(r, kTop, "", {.anchor = Anchor::Bottom, .modal = true, .dims = false}).shown = false;
  l.Add(s.replayText, r, "", {.font = Font::Small, .align = Align::Center, .line = true});
  l.Row(s.replayButtons, r);
  l.Add(s.replaySpeedButton, s.replayButtons, "Pace 1x", {.compact = true});
  l.Add(s.replayEndButton, s.replayButtons, "End replay", {.role = Role::Primary, .compact = true});
}

}  // namespace fc
