#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/InningsBook.h"

namespace fc {

class Scene;

/// The state of an innings in play as one text (JSON), kept in the store at
/// each ball: the score, balls and wickets, the pair at the crease and the
/// batting card, the fall of wickets, the ball supply, the format and
/// target (the power plays follow from the format and the balls), whether
/// the rewarded six was taken, and the ball rows so far.
class InningsCheckpoint {
 public:
  struct Summary {
    std::string format;
    int score = 0, wickets = 0, balls = 0;
  };

  /// The checkpoint of the innings in play; the text is the scene's, kept
  /// for the next ball (copy it to keep it).
  static const std::string& Capture(Scene& scene);
  /// What the player is asked about; nullopt for a text that is no
  /// checkpoint (damaged, or from another version).
  static std::optional<Summary> Read(const std::string& state);
  /// "Resume your innings (92 for 3 after 61 balls)?"
  static std::string Question(const Summary& s);
  /// Puts the innings back on the match set up for its format (after the
  /// start of a match) and shows it; false, changing nothing, for a text
  /// that is no checkpoint.
  static bool Restore(Scene& scene, const std::string& state);
};

}  // namespace fc
