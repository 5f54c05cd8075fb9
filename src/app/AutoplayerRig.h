#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/Autoplayer.h"
#include "assembly/TableLoader.h"

namespace fc {

class MemoryPrefsStore;
class Scene;

/// A headless match on one table for the autoplay player, without the
/// menu screens: the widgets the managers write, `UIManager`,
/// `ScoreManager`, `GameManager` and the table from its file. Used by the
/// table tests, the frame benchmark and for tuning a table.
///
///   AutoplayerRig rig(dataDir, "default", seed);
///   if (!rig.ok()) { std::cerr << rig.error(); return 2; }
///   rig.StartInnings("T20");
///   while (!rig.InningsOver()) rig.Frame();
class AutoplayerRig {
 public:
  AutoplayerRig(const std::string& dataDir, const std::string& table, std::uint64_t seed);
  ~AutoplayerRig();
  AutoplayerRig(const AutoplayerRig&) = delete;
  AutoplayerRig& operator=(const AutoplayerRig&) = delete;

  bool ok() const { return ok_; }
  const std::string& error() const { return error_; }
  Scene& scene() { return *scene_; }
  Autoplayer& player() { return player_; }
  const LoadedTable& table() const { return table_; }

  /// Starts an innings of the format ("T20" or "ODI") chasing `target`
  /// (by default one that is never reached, so the innings runs to its end).
  void StartInnings(const std::string& format, int target = 100000);
  /// One frame of 1/60 s: the player looks and acts, then the scene runs.
  void Frame(bool autoplay = true);
  /// True once the innings has ended (the game stopped itself).
  bool InningsOver() const;

 private:
  std::unique_ptr<MemoryPrefsStore> prefs_;
  std::unique_ptr<Scene> scene_;
  Autoplayer player_;
  LoadedTable table_;
  bool ok_ = false;
  bool started_ = false;
  std::string error_;
};

}  // namespace fc
