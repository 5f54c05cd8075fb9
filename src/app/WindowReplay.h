#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Services.h"
#include "match/InningsReplay.h"

namespace fc {

class OutreachServices;
class PrefsStore;
class Scene;
struct Options;

/// An innings played again in the window, in a scene of its own made as
/// the program makes its first (so it starts from the state any innings
/// of a fresh run starts from), on a store in memory that holds only the
/// team of the replay's slot: the player's records and the game behind it
/// stay as they were. The replay's inputs work the bats; the player's do
/// not reach them.
class WindowReplay {
 public:
  WindowReplay();
  ~WindowReplay();

  /// Makes the scene from `services` (its store replaced), copies the
  /// replay's team from `player`, and starts the innings. False with `why`.
  bool Start(const InningsReplay& replay, Services services, PrefsStore& player, const Options& options,
             const std::string& dataDir, std::string* why);
  Scene& scene() { return *scene_; }
  /// Plays `seconds` of the window's time at `speed` (1 or 4) in frames of
  /// the length the innings was played in; `draw` draws the last of them.
  void Frames(float seconds, int speed, const std::function<void()>& draw = {});

 private:
  std::unique_ptr<PrefsStore> prefs_;
  std::unique_ptr<OutreachServices> outreach_;  ///< outlives the scene
  std::unique_ptr<Scene> scene_;
  double due_ = 0.0;  ///< the window's time not yet played, in seconds
};

}  // namespace fc
