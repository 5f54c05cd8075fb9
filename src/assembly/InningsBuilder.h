#pragma once

namespace fc {

class PastInnings;
class Scene;

/// Adds the behaviour of the past innings screen, the replays and the
/// share cards to the scene; the control table binds its controls.
PastInnings* BuildInningsStory(Scene& scene);

}  // namespace fc
