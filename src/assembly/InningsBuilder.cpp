#include "assembly/InningsBuilder.h"

#include <functional>
#include <string>

#include "engine/Scene.h"
#include "match/PastInnings.h"
#include "screens/UIManager.h"

namespace fc {

void BuildInningsStory(Scene& scene, UIManager& s) {
  auto click = [](Widget* w, const std::string& operation, std::function<void()> fn) {
    w->operation = operation;
    w->onClick = std::move(fn);
  };
  PastInnings* past = &scene.CreateObject("PastInnings").Attach<PastInnings>();
  click(s.pastInningsButton, "PastInnings.Open", [past] { past->Open(); });
  click(s.inningsBackButton, "PastInnings.Back", [past] { past->Back(); });
  click(s.inningsReplayButton, "PastInnings.Replay", [past] { past->Replay(); });
  click(s.sbReplayButton, "PastInnings.ReplayLast", [past] { past->ReplayLast(); });
  click(s.inningsShareButton, "PastInnings.ShareCard", [past] { past->ShareCard(); });
  click(s.sbShareButton, "PastInnings.ShareLastCard", [past] { past->ShareLastCard(); });
  click(s.replaySpeedButton, "PastInnings.ToggleReplaySpeed", [past] { past->ToggleReplaySpeed(); });
  click(s.replayEndButton, "PastInnings.EndReplay", [past] { past->EndReplay(); });
  s.inningsList->operation = "PastInnings.ShowInnings";
  s.inningsList->AddChangeHandler([past](int index) { past->ShowInnings(index); });
}

}  // namespace fc
