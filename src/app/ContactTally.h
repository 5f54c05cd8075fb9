#pragma once

#include <ostream>

namespace fc {

class Scene;

/// The contacts of an innings, by the kind of target that turned them into
/// a cricket event. Dead balls and rescues come from the ball itself.
struct ContactCounts {
  long ones = 0, twos = 0, fours = 0, sixes = 0, bumpers = 0, dots = 0, wides = 0;
  long caught = 0;   ///< catches taken, by the catch zone or the catch target
  long dropped = 0;  ///< catches the catch target dropped for runs
  long bowled = 0;
  long lbw = 0;      ///< out leg before wicket: no shot offered
  long dead = 0;     ///< balls called dead after resting on a bat or stuck
  long rescues = 0;  ///< nudges the table gave a ball it trapped
  double gameSeconds = 0.0;

  ContactCounts& operator+=(const ContactCounts& o);
  /// `ones=3 twos=1 ... rescues=0 game_s=612.4`, each count divided by
  /// `innings` (1 for one innings, the count of innings for a mean).
  void Write(std::ostream& out, int innings) const;
};

/// Counts the contacts of the table's targets as they happen. It puts a
/// small listener on every target object, after the target's own
/// behaviour, so a listener hears a contact just after the target has
/// acted on it. A contact counts when the target changed the innings (its
/// runs, balls or wickets): a ball already taken off the table, or the
/// innings already over, counts for nothing, as it does for the target.
///
///   ContactTally tally;
///   tally.Attach(scene);            // once, after the table is built
///   tally.Reset();                  // at the start of each innings
///   for (;;) { tally.Look(); ...frame... }
///   tally.counts();
class ContactTally {
 public:
  void Attach(Scene& scene);
  /// Starts counting an innings afresh.
  void Reset();
  /// Takes note of the innings as it stands; call before every frame, so
  /// changes made outside contacts (a new innings, a rewarded six) are not
  /// taken for a target's.
  void Look();
  const ContactCounts& counts() const { return counts_; }

  /// What the listeners compare: the innings' runs, balls and wickets.
  struct Standing {
    int score = 0, balls = 0, wickets = 0;
    bool operator==(const Standing&) const = default;
  };
  Standing Now() const;

 private:
  friend class TargetListener;
  Scene* scene_ = nullptr;
  ContactCounts counts_;
  Standing last_;
};

}  // namespace fc
