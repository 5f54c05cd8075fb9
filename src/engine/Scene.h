#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/SceneObject.h"
#include "engine/Input.h"
#include "engine/InputLatency.h"
#include "engine/ObjectTemplate.h"
#include "engine/PhysicsWorld.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/Services.h"
#include "engine/Clock.h"
#include "engine/Ui.h"

namespace fc {

class Behaviour;

/// The one scene of the game: owns every object, the widgets, the clock,
/// the input state, the physics world and the random generator, and runs
/// the frame.
///
/// A frame (`Frame`) runs, in order: the control point (the actions of the
/// controls used since the last frame: UiModel::RunActions); wake new objects (OnCreated, OnShown);
/// advance the clock; poll HTTP and the ad SDK; OnFirstFrame for behaviours not yet started;
/// the contact ends that happened outside a step (objects hidden or removed
/// since); fixed physics steps for the scaled time, each followed by its
/// contact notifications, and before each step the timed input due by its
/// start (then OnInput); OnFrame; due calls later; routines whose wait is over; the
/// draw callback; end-of-frame routines; removal of removed objects;
/// clearing the one-frame input flags.
class Scene {
 public:
  explicit Scene(Services services, std::uint64_t seed = 1);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // --- objects ---
  /// Creates an empty object. Its behaviours wake at the next settle point
  /// (`Settle`, the next frame, or the end of `Spawn`).
  SceneObject& CreateObject(const std::string& name, const std::string& tag = "", SceneObject* parent = nullptr);
  /// Creates an object from a template at a position and wakes it at once.
  SceneObject& Spawn(const ObjectTemplate& t, glm::vec3 position,
                     glm::quat rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  /// Marks the object and its children for removal at the end of the frame.
  /// Until then it is still found by tag.
  void Remove(SceneObject& object);
  /// The first object with the tag (active or not; pending removal included).
  SceneObject* FirstTagged(const std::string& tag) const;
  std::vector<SceneObject*> AllTagged(const std::string& tag) const;
  SceneObject* FindByName(const std::string& name) const;
  const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }

  /// Wakes every object created since the last settle point (OnCreated on all
  /// their behaviours, then OnShown on the active ones).
  [[gnu::hot]] void Settle();

  // --- the frame ---
  // What runs every step and every frame is marked hot (here and in the
  // physics world, the autoplayer and the behaviours with frame work): the
  // compiler keeps it together, so that it and the physics library's step
  // evict fewer of each other's lines from the instruction cache.
  [[gnu::hot]] void Frame(float realSeconds, const std::function<void()>& draw = {});
  /// Sets play back to a known start, as an innings begins, so that what
  /// follows depends only on what is done from here: the physics world made
  /// afresh (`PhysicsWorld::Reset`) and the touches that ended told at once;
  /// the game time not yet stepped dropped, so the steps fall the same in
  /// every frame from here; what is held let go and pressed again as timed
  /// input due at once (`Input::PressHeldAgain`), so a record of the timed
  /// input from here holds it; and every behaviour told (`OnPlayReset`) to
  /// drop what it carried from the play before. Call it at the control
  /// point (a control's action), not during a step.
  void ResetPlay();
  /// Runs `fn` once when the application quits (the quit hooks of behaviours).
  void AddQuitHook(std::function<void()> fn) { quitHooks_.push_back(std::move(fn)); }
  void RunQuitHooks();
  /// The app lifecycle: the application went to the background.
  void AddBackgroundHook(std::function<void()> fn) { backgroundHooks_.push_back(std::move(fn)); }
  void RunBackgroundHooks();

  /// Called after every physics step with the game seconds of the step's
  /// start from the frame's start (for measuring, like the press-to-bat bench).
  void SetStepWatcher(std::function<void(double stepStart)> fn) { stepWatcher_ = std::move(fn); }
  /// Physics steps taken since the scene began: the clock a recorded
  /// innings's input is kept by, since a step is what a press lands at.
  std::uint64_t steps() const { return steps_; }
  /// Moves whenever which objects carry which tag, and whether they are
  /// removed, may have changed (an object made, removed, freed or given
  /// another tag): a search by tag kept since it last moved still holds.
  std::uint64_t tagChanges() const { return tagChanges_; }
  /// Called with every timed event as it is applied, the step it lands at,
  /// and whether the game was stopped then (applied at the frame's end, with
  /// no step): the record of a player's hands.
  void SetInputWatcher(std::function<void(const InputEvent&, std::uint64_t step, bool stopped)> fn) {
    inputWatcher_ = std::move(fn);
  }
  /// Called before every physics step with its number, and at the end of a
  /// frame of a stopped game with the next step's, to queue what is due
  /// then (a replay's recorded input).
  void SetStepFeeder(std::function<void(std::uint64_t step, bool stopped)> fn) { stepFeeder_ = std::move(fn); }
  /// Runs `fn` once the contacts being told (those of a physics step) have
  /// all been told, before anything else moves; at once when no contacts
  /// are being told. A decision several contacts of one step ask for (the
  /// winning run and the last ball) is so taken once, outside the physics.
  void AfterStep(std::function<void()> fn);

  // --- delayed calls and routines (normally through Behaviour) ---
  void CallLater(const Behaviour* owner, float seconds, std::function<void()> fn);
  void CancelCallsLater(const Behaviour* owner);
  bool HasCallsLater(const Behaviour* owner) const;
  void StartRoutine(SceneObject* owner, Routine routine);
  std::size_t routineCount() const { return routines_.size(); }

  // --- shared state ---
  Clock& clock() { return clock_; }
  const Clock& clock() const { return clock_; }
  Input& input() { return input_; }
  /// Press to bat: how long the timed presses of the bats (axes and
  /// on-screen bat buttons) waited for their physics step, in game seconds.
  const InputLatency& pressLatency() const { return pressLatency_; }
  InputLatency& pressLatency() { return pressLatency_; }
  UiModel& ui() { return ui_; }
  const UiModel& ui() const { return ui_; }
  PhysicsWorld& physics() { return *physics_; }
  const PhysicsWorld& physics() const { return *physics_; }
  Random& random() { return random_; }
  Services& services() { return services_; }
  PrefsStore& prefs() { return *services_.prefs; }
  /// The scene's one `T`, made on first use and removed with the scene.
  /// State that several behaviours share lives here rather than in
  /// class-wide fields, so a new scene always starts from a fresh one.
  template <class T>
  T& Shared() {
    // Looked up many times a frame (every scoring contact asks for the
    // match's state): by a number each type draws once, not by its name.
    // The making is a call of its own, so that the look-up is a few
    // instructions where it is asked for.
    const std::size_t slot = SharedSlot<T>();
    if (slot < sharedBySlot_.size() && sharedBySlot_[slot]) [[likely]]
      return *static_cast<T*>(sharedBySlot_[slot]);
    return MakeShared<T>(slot);
  }

  /// Writes a line to the device log (nowhere when the scene has no log).
  void Log(const std::string& line) {
    if (services_.log) services_.log->Write(line);
  }

 private:
  friend class SceneObject;
  friend class Behaviour;
  /// Something the list of active behaviours depends on changed: an object
  /// made, removed, freed, shown, hidden or moved to another parent, a
  /// behaviour attached, woken, enabled or disabled.
  void BehavioursChanged() { ++behaviourChanges_; }
  void TagsChanged() { ++tagChanges_; }
  /// After nearly every step there is nothing to tell: asked here, without a call.
  void DispatchContacts() {
    if (physics_->hasEvents()) TellContacts();
  }
  [[gnu::hot]] void TellContacts();
  /// Calls OnFirstFrame of the listed behaviours not started yet.
  [[gnu::hot]] void StartBehaviours(const std::vector<Behaviour*>& behaviours);
  /// Applies the timed input due by a step that starts `stepStart` game
  /// seconds after the frame's start (and tells the behaviours).
  void ApplyInputBefore(double stepStart, double realStart, const std::vector<Behaviour*>& behaviours);
  void ApplyControl(const std::string& id, bool pressed);
  [[gnu::hot]] void FreeRemoved();
  /// The woken, enabled behaviours of shown objects, in the objects' order:
  /// kept in frameBehaviours_ and made again only after a change.
  [[gnu::hot]] const std::vector<Behaviour*>& CollectBehaviours();

  Services services_;
  // Declared early so it outlives the objects: their removal may still
  // read the shared state.
  /// A number of its own for each type kept by `Shared` (the same in every scene).
  static std::size_t NextSharedSlot();
  template <class T>
  static std::size_t SharedSlot() {
    static const std::size_t slot = NextSharedSlot();
    return slot;
  }
  template <class T>
  [[gnu::noinline]] T& MakeShared(std::size_t slot) {
    auto made = std::make_shared<T>();
    T& ref = *made;
    shared_.push_back(std::move(made));
    if (sharedBySlot_.size() <= slot) sharedBySlot_.resize(slot + 1, nullptr);
    sharedBySlot_[slot] = &ref;
    return ref;
  }
  std::vector<std::shared_ptr<void>> shared_;  ///< in the order they were made (and are freed)
  std::vector<void*> sharedBySlot_;            ///< the same objects by their type's number
  Clock clock_;
  Input input_;
  InputLatency pressLatency_;
  std::function<void(double)> stepWatcher_;
  std::function<void(const InputEvent&, std::uint64_t, bool)> inputWatcher_;
  std::function<void(std::uint64_t, bool)> stepFeeder_;
  std::uint64_t steps_ = 0;
  UiModel ui_;
  Random random_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<Behaviour*> frameBehaviours_;  ///< see CollectBehaviours
  std::uint64_t behaviourChanges_ = 1;       ///< see BehavioursChanged
  std::uint64_t tagChanges_ = 1;             ///< see tagChanges
  std::uint64_t collectedAt_ = 0;            ///< behaviourChanges_ when frameBehaviours_ was made
  std::uint64_t startedAt_ = 0;              ///< collectedAt_ when all of frameBehaviours_ were started
  /// Those of frameBehaviours_ with work of their own each frame (all started),
  /// in its order; made by the first frame that walks the whole list.
  std::vector<Behaviour*> frameWorkers_;
  std::uint64_t workersAt_ = 0;                   ///< collectedAt_ when frameWorkers_ was made
  std::vector<ContactEvent> contacts_;            ///< the step's contacts being told; reused
  std::vector<std::function<void()>> afterStep_;  ///< see AfterStep
  bool tellingContacts_ = false;
  std::vector<SceneObject*> unsettled_;
  bool removalsToFree_ = false;  ///< an object was removed since the removed were last freed
  float physicsAccumulator_ = 0.0f;

  struct LaterCall {
    const Behaviour* owner;
    double due;
    std::uint64_t order;
    std::function<void()> fn;
  };
  std::vector<LaterCall> laterCalls_;
  std::uint64_t laterCallOrder_ = 0;

  struct RunningRoutine {
    SceneObject* owner;
    Routine routine;
  };
  std::vector<std::unique_ptr<RunningRoutine>> routines_;
  std::vector<std::function<void()>> quitHooks_;
  std::vector<std::function<void()>> backgroundHooks_;
  bool quitHooksRun_ = false;
};

}  // namespace fc
