#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/Contact.h"

namespace fc {

class SceneObject;
class Body;
class Hinge;

/// A contact event queued during a physics step, dispatched after it.
struct ContactEvent {
  enum class Kind { CollisionEnter, CollisionExit, SensorEnter, SensorExit };
  Kind kind;
  Contact contact;  ///< as seen from `contact.ownShape`'s object
};

/// The rigid-body world on the table plane (Box2D). The scene steps it at a
/// fixed rate; contacts are queued inside the step and handed out after it,
/// so behaviours may create and destroy bodies in their handlers.
///
/// Contact rules:
/// - every begin and end of a touch between two fixtures is one event for
///   each of the two objects (an enter, later an exit); a touch with a
///   sensor is a sensor event for both;
/// - `Contact.normal` points from the other body towards the receiver;
/// - an object marked for removal, or hidden, leaves the world at the next
///   step: it is told nothing more, the objects it touched get their exit;
/// - when an object is freed while still touching (removed after the last
///   step of a frame), the exit told to the others carries no pointers to
///   it (`gameObject`, `shape` and `rigidbody` are nullptr), and a
///   sensor exit of that kind is not sent at all.
class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  /// Fixed step in seconds of game time.
  float fixedTimeStep = 1.0f / 480.0f;
  int velocityIterations = 8;
  int positionIterations = 3;
  /// Gravity along the table plane (the table's slope pulls the ball down).
  void SetGravity(glm::vec2 g);
  glm::vec2 gravity() const;

  /// One fixed step: makes pending bodies, passes on field changes and hand
  /// moves, drives hinge springs, steps Box2D, copies body transforms to
  /// their objects and queues the contacts.
  void Step(float dt);
  /// The same step, except that the bodies' turns reach their objects only
  /// at the next `CopyTurns` (or `Step`): for a run of steps in which no
  /// one looks at or changes an object between two of them. Their places
  /// are copied at every step, as the contacts need them.
  [[gnu::hot]] void StepKeepingTurns(float dt);
  /// Copies the turn of every body the steps since the last copy moved to
  /// its object (a turn is a sine and a cosine to convert). Call it before
  /// any game code runs between two steps: the next step then looks for
  /// changed body fields, hand moves and hinge limits, which it otherwise
  /// takes to be as the last step left them.
  [[gnu::hot]] void CopyTurns();
  /// Moves the queued contacts, in order, into `into` (whatever it held is
  /// dropped) and clears the queue. The two lists trade their room, so a
  /// caller that keeps its list makes no allocation in the steady state.
  void TakeEvents(std::vector<ContactEvent>& into);
  /// Asked after every step: inline, as a call of its own far from the
  /// step's code costs more in fetching than in doing.
  bool hasEvents() const { return !events_.empty(); }

  /// Makes the bodies, fixtures and joints of the parts attached
  /// since the last call (of one object only, or of all).
  void BuildPending(const SceneObject* only = nullptr);
  /// Sets the world back to how it was made, so that what follows depends
  /// only on what is done from here: every body of an object still in the
  /// scene goes back to the place and turn it was first made at, at rest,
  /// and every Box2D body, fixture and joint is made again in a fresh world,
  /// in the order the parts were attached. Touches under way end first
  /// (their exits are queued, to be told as after a step). Nothing the old
  /// world carried stays: contacts and their warm starts, sleep, the broad
  /// phase's order. Removed objects get no bodies again.
  void Reset();
  /// Live bodies (rigid bodies and the static bodies of bare shapes).
  std::size_t bodyCount() const;

  /// Steps taken since the world was made, and (when `timed` is set) the
  /// wall-clock seconds they took: a frame report takes the differences.
  /// Timing reads the clock twice a step, so it is off unless asked for.
  bool timed = false;
  std::uint64_t stepsTaken() const { return stepsTaken_; }
  double stepSeconds() const { return stepSeconds_; }

  // --- called by the physics parts, not by behaviours ---
  void Register(Body& rb);
  void Register(Shape& c);
  void Register(Hinge& h);
  void Unregister(Body& rb);
  void Unregister(Shape& c);
  void Unregister(Hinge& h);
  void SetShown(Body& rb, bool active);
  void SetShown(Shape& c, bool active);
  /// Called by the scene when an object is removed: its body-less shapes
  /// are switched off before the next step.
  void NoteRemoval();

 private:
  [[gnu::hot]] void StepUntimed(float dt);

  struct Impl;
  /// The contacts queued by the steps, not handed out yet.
  std::vector<ContactEvent> events_;
  std::unique_ptr<Impl> impl_;
  std::uint64_t stepsTaken_ = 0;
  double stepSeconds_ = 0.0;
};

}  // namespace fc
