#pragma once

namespace fc {

class Scene;
class UIManager;

/// Adds the past innings screen's behaviour to the scene and binds its
/// controls: `pastInningsButton` on the records, `inningsList`,
/// `inningsReplayButton`, `inningsShareButton`, `inningsBackButton`.
void BuildInningsStory(Scene& scene, UIManager& screens);

}  // namespace fc
