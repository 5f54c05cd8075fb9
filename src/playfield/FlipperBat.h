#pragma once

#include "engine/Behaviour.h"

namespace fc {

class SoundSource;
class Hinge;

/// What a bat does with a ball that touches it: which tags it reacts to,
/// and the tag it leaves on the ball (the side that hit it last).
enum class BatMark { None, Left, Right };

/// How the six bat kinds differ. One row a kind: pressed by an input axis
/// or an on-screen button, the swing sound restarting every frame while
/// pressed, and the mark it leaves on the ball.
struct BatKind {
  bool byButton;
  bool soundWhilePressed;
  BatMark mark;
};

/// A flipper bat: a body on a hinge joint that a spring swings between
/// `restPosition` and `pressedPosition` (degrees). The kinds (axis or
/// button, left, right or plain) derive from this and only say when the bat
/// counts as pressed.
///
/// Every frame the hinge's spring is set from the fields (strength
/// `hitstrength`, damper `flipperDamper`, target by the pressed state) and
/// its limits are switched on; the limits' values belong to the table. A
/// timed press during the frame sets it again before the physics step the
/// press falls in, so the bat turns from that step on.
class FlipperBat : public Behaviour {
 public:
  float restPosition = 0.0f;
  float pressedPosition = 45.0f;
  float hitstrength = 10000.0f;
  float flipperDamper = 150.0f;

  void OnFirstFrame() override;
  [[gnu::hot]] void OnFrame() override;
  void OnInput() override { Drive(); }
  /// The spring is set again from the input as it stands now (nothing held
  /// at a reset): not as the last frame left it.
  void OnPlayReset() override { Drive(); }
  void OnContactBegin(const Contact& contact) override;

  const BatKind& kind() const { return kind_; }
  /// True when the bat counts as pressed in this frame.
  virtual bool pressed() const = 0;

 protected:
  explicit FlipperBat(BatKind kind) : kind_(kind) {}
  Hinge* hinge = nullptr;
  SoundSource* audio = nullptr;

 private:
  /// Sets the hinge's spring and limits from the pressed state; returns it.
  [[gnu::hot]] bool Drive();
  BatKind kind_;
};

}  // namespace fc
