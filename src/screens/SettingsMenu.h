#pragma once

#include "engine/Behaviour.h"

namespace fc {

class Widget;

/// Sets the graphics quality level from the settings screen's list. The
/// chosen level is kept in the store, so the next run starts with it.
class SettingsMenu : public Behaviour {
 public:
  /// The settings screen's list of levels (set by the scene; may be left
  /// null). It shows the level in force, so a level restored at start is
  /// the one the list reads and choosing another one takes effect.
  Widget* list = nullptr;

  /// Applies the level saved by an earlier run, if any.
  void OnFirstFrame() override;

  /// Selects level `qualityIndex` (0 = the first of the engine's list) and
  /// applies the expensive changes at once. An index the engine does not
  /// have is refused with a log line. Without a quality back-end (headless
  /// runs) the level is only remembered.
  void SetQuality(int qualityIndex);

  /// The level last selected (or restored); -1 before any.
  int level() const { return level_; }

 private:
  int level_ = -1;
};

}  // namespace fc
