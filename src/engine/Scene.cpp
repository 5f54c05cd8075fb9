#include "engine/Scene.h"

#include <algorithm>
#include <atomic>

#include "engine/AdsSdk.h"
#include "engine/SoundSource.h"
#include "engine/Behaviour.h"
#include "engine/Shape.h"

namespace fc {

Scene::Scene(Services services, std::uint64_t seed)
    : services_(services), random_(seed), physics_(std::make_unique<PhysicsWorld>()) {}

std::size_t Scene::NextSharedSlot() {
  static std::atomic<std::size_t> next{0};
  return next++;
}

Scene::~Scene() {
  // Routines hold frames that may refer to objects: end them first.
  routines_.clear();
  for (auto& o : objects_)
    for (auto& c : o->parts_) c->OnDetached();
  objects_.clear();
}

SceneObject& Scene::CreateObject(const std::string& name, const std::string& tag, SceneObject* parent) {
  objects_.push_back(std::make_unique<SceneObject>(*this, name, tag));
  BehavioursChanged();
  TagsChanged();
  SceneObject& o = *objects_.back();
  if (parent) o.SetParent(parent);
  unsettled_.push_back(&o);
  return o;
}

SceneObject& Scene::Spawn(const ObjectTemplate& t, glm::vec3 position, glm::quat rotation) {
  SceneObject& o = CreateObject(t.name, t.tag);
  o.position = position;
  o.rotation = rotation;
  if (t.build) t.build(o);
  Settle();
  return o;
}

void Scene::Settle() {
  while (!unsettled_.empty()) {
    std::vector<SceneObject*> batch;
    batch.swap(unsettled_);
    for (SceneObject* o : batch) {
      o->queued_ = false;
      o->settled_ = true;
    }
    // By index throughout: a notification may attach parts, which queues
    // the object again for the next round of this loop.
    for (SceneObject* o : batch)
      for (std::size_t i = 0; i < o->behaviours_.size(); ++i)
        if (Behaviour* b = o->behaviours_[i]; !b->created_) {
          b->created_ = true;
          BehavioursChanged();
          b->OnCreated();
        }
    for (SceneObject* o : batch) {
      const bool shown = o->shown();
      for (std::size_t i = 0; i < o->parts_.size(); ++i) {
        Part* c = o->parts_[i].get();
        if (Behaviour* b = c->behaviour_; b && !b->created_) continue;  // attached just now: next round
        const bool first = !c->woken_;
        c->woken_ = true;
        if (!shown) continue;
        if (Behaviour* b = c->behaviour_; b && b->enabled_ && !b->enabledNotified_) {
          b->enabledNotified_ = true;
          b->OnShown();
        }
        if (first && !c->behaviour_)
          if (auto* a = dynamic_cast<SoundSource*>(c); a && a->playOnCreate) a->Play();
      }
    }
  }
  // Woken objects get their bodies now, with the fields set since attaching.
  physics_->BuildPending();
}

void Scene::Remove(SceneObject& object) {
  if (object.removed_) return;
  object.removed_ = true;
  removalsToFree_ = true;
  BehavioursChanged();
  TagsChanged();
  physics_->NoteRemoval();
  for (SceneObject* c : object.children_) Remove(*c);
}

SceneObject* Scene::FirstTagged(const std::string& tag) const {
  for (auto& o : objects_)
    if (o->tag() == tag) return o.get();
  return nullptr;
}

std::vector<SceneObject*> Scene::AllTagged(const std::string& tag) const {
  std::vector<SceneObject*> out;
  for (auto& o : objects_)
    if (o->tag() == tag) out.push_back(o.get());
  return out;
}

SceneObject* Scene::FindByName(const std::string& name) const {
  for (auto& o : objects_)
    if (o->name() == name) return o.get();
  return nullptr;
}

const std::vector<Behaviour*>& Scene::CollectBehaviours() {
  std::vector<Behaviour*>& out = frameBehaviours_;
  if (collectedAt_ == behaviourChanges_) return out;
  collectedAt_ = behaviourChanges_;
  out.clear();
  for (auto& o : objects_) {
    if (o->removed_ || !o->shown()) continue;
    for (Behaviour* b : o->behaviours_)
      if (b->created_ && b->enabled_) out.push_back(b);
  }
  return out;
}

void Scene::StartBehaviours(const std::vector<Behaviour*>& behaviours) {
  // Only a new list can hold a behaviour not started yet: once every one of
  // a list was started, it is not walked for this again.
  if (startedAt_ == collectedAt_) return;
  for (Behaviour* b : behaviours)
    if (!b->started_) {
      b->started_ = true;
      b->OnFirstFrame();
    }
  startedAt_ = collectedAt_;
}

void Scene::TellContacts() {
  // (Nothing can ask for a call after the step without being told something.)
  // Those told a contact may look at any object: its turn is brought up to date.
  physics_->CopyTurns();
  physics_->TakeEvents(contacts_);
  tellingContacts_ = true;
  for (const ContactEvent& e : contacts_) {
    if (!e.contact.ownShape) continue;
    SceneObject& self = e.contact.ownShape->object();
    if (!self.shown() || self.removed()) continue;
    const bool sensor = e.kind == ContactEvent::Kind::SensorEnter || e.kind == ContactEvent::Kind::SensorExit;
    if (sensor && !e.contact.shape) continue;
    for (std::size_t i = 0; i < self.behaviours_.size(); ++i) {
      Behaviour* b = self.behaviours_[i];
      if (!b->created_ || !b->enabled_) continue;
      switch (e.kind) {
        case ContactEvent::Kind::CollisionEnter: b->OnContactBegin(e.contact); break;
        case ContactEvent::Kind::CollisionExit: b->OnContactEnd(e.contact); break;
        case ContactEvent::Kind::SensorEnter: b->OnSensorEnter(*e.contact.shape); break;
        case ContactEvent::Kind::SensorExit: b->OnSensorExit(*e.contact.shape); break;
      }
    }
  }
  tellingContacts_ = false;
  // What the contacts asked to follow them (a call may ask for another).
  for (std::size_t i = 0; i < afterStep_.size(); ++i) {
    auto fn = std::move(afterStep_[i]);
    fn();
  }
  afterStep_.clear();
}

void Scene::AfterStep(std::function<void()> fn) {
  if (tellingContacts_) {
    afterStep_.push_back(std::move(fn));
  } else {
    fn();
  }
}

void Scene::ApplyControl(const std::string& id, bool pressed) {
  // A held bat button is timed input, not a control's action: it acts at
  // its physics step, not at the control point.
  if (pressed) {
    if (Widget* w = ui_.Find(id); w && UiModel::Usable(*w) && w->onPress) w->onPress();
    return;
  }
  // A release reaches the button even when it was hidden or greyed while
  // held, so a held bat never sticks.
  if (Widget* w = ui_.Find(id); w && w->onRelease) w->onRelease();
}

void Scene::ApplyInputBefore(double stepStart, double realStart, const std::vector<Behaviour*>& behaviours) {
  const double scale = clock_.scale;
  if (scale <= 0.0) return;
  const double until = realStart + stepStart / scale;
  if (input_.queued().empty() || input_.queued().front().at > until) return;
  physics_->CopyTurns();  // the controls and bats acting now may look at any object
  const auto control = [this](const std::string& id, bool pressed) { ApplyControl(id, pressed); };
  const auto measure = [&](const InputEvent& e) {
    const bool bat = e.kind == InputEvent::Kind::Axis || e.kind == InputEvent::Kind::Control;
    if (bat && e.press()) pressLatency_.Record(stepStart - (e.at - realStart) * scale);
    if (inputWatcher_) inputWatcher_(e, steps_, false);
  };
  if (input_.ApplyDue(until, control, measure) == 0) return;
  for (Behaviour* b : behaviours)
    if (b->created_ && b->enabled_ && !b->object().removed_ && b->object().shown()) b->OnInput();
}

void Scene::ResetPlay() {
  physics_->Reset();
  DispatchContacts();
  physicsAccumulator_ = 0.0f;
  input_.PressHeldAgain();
  // By index: a behaviour may make objects as it starts afresh.
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    if (objects_[i]->removed_) continue;
    SceneObject& o = *objects_[i];
    for (std::size_t k = 0; k < o.behaviours_.size(); ++k)
      if (Behaviour* b = o.behaviours_[k]; b->created_) b->OnPlayReset();
  }
}

void Scene::Frame(float realSeconds, const std::function<void()>& draw) {
  // The control point: the actions of the screens' controls used since the
  // last frame run first, before anything moves (see UiModel::QueueAction).
  // From here to the frame's end, new ones wait for the next frame.
  ui_.RunActions();
  ui_.HoldActions(true);
  Settle();
  const double realStart = clock_.realSeconds();
  clock_.Advance(realSeconds);
  if (services_.http) services_.http->Poll();
  if (services_.ads) services_.ads->Poll(clock_.realSeconds());

  const std::vector<Behaviour*>* behaviours = &CollectBehaviours();
  StartBehaviours(*behaviours);
  Settle();

  // Fixed physics steps for the scaled time of this frame. A stopped game
  // (time scale 0) takes no step; a long frame is clamped so a stall does
  // not turn into a burst of hundreds of steps.
  // Contacts ended outside a step (an object hidden or removed since the
  // last one) are told first, so nobody keeps a ball that has gone.
  // Timed input is applied before the first step that starts at or after
  // its time; what comes later than the frame's last step waits for the
  // next frame's steps, unless the game is stopped, when it applies now.
  DispatchContacts();
  const double carried = physicsAccumulator_;  // game time already passed, not yet stepped
  physicsAccumulator_ += std::min(clock_.frameSeconds(), 0.1f);
  const float step = physics_->fixedTimeStep;
  for (int k = 0; physicsAccumulator_ >= step; ++k) {
    const double stepStart = k * static_cast<double>(step) - carried;
    if (stepFeeder_) {
      physics_->CopyTurns();
      stepFeeder_(steps_, false);
    }
    if (!input_.queued().empty()) ApplyInputBefore(stepStart, realStart, *behaviours);
    physicsAccumulator_ -= step;
    // Nothing of the game runs between two steps unless something is told
    // (a contact, an input, a watcher): the bodies' turns are copied to
    // their objects only then, and after the last step.
    physics_->StepKeepingTurns(step);
    ++steps_;
    if (stepWatcher_) {
      physics_->CopyTurns();
      stepWatcher_(stepStart);
    }
    DispatchContacts();
    if (clock_.scale == 0.0f) {
      physicsAccumulator_ = 0.0f;  // an event stopped the game: no further steps
      break;
    }
  }
  physics_->CopyTurns();
  if (clock_.scale == 0.0f) {
    const auto control = [this](const std::string& id, bool pressed) { ApplyControl(id, pressed); };
    const auto watch = [this](const InputEvent& e) {
      if (inputWatcher_) inputWatcher_(e, steps_, true);
    };
    if (stepFeeder_) stepFeeder_(steps_, true);
    input_.ApplyDue(clock_.realSeconds(), control, watch);
  }

  behaviours = &CollectBehaviours();
  // While nothing was made, removed, shown, hidden, switched on or off
  // since the list was collected, everyone on it still qualifies.
  const auto qualifies = [this](const Behaviour* b) {
    return collectedAt_ == behaviourChanges_ ||
           (b->created_ && b->enabled_ && !b->object().removed_ && b->object().shown());
  };
  if (workersAt_ == collectedAt_) {
    // The same list as a frame that walked it whole: all started, and those
    // with no frame work of their own left out (their OnFrame does nothing).
    for (Behaviour* b : frameWorkers_)
      if (qualifies(b)) b->OnFrame();
  } else {
    for (Behaviour* b : *behaviours) {
      if (!b->started_) {  // created by a contact handler in this frame
        b->started_ = true;
        b->OnFirstFrame();
      }
      if (qualifies(b)) b->OnFrame();
    }
    startedAt_ = workersAt_ = collectedAt_;
    frameWorkers_.clear();
    for (Behaviour* b : *behaviours)
      if (b->frameWork_) frameWorkers_.push_back(b);
  }

  // Due calls later, earliest first, in the order they were asked for. A
  // call asked for while they run waits for the next frame, so a call of
  // 0 s that asks for itself again runs once a frame, not forever.
  const std::uint64_t askedBefore = laterCallOrder_;
  for (;;) {
    auto due = std::min_element(laterCalls_.begin(), laterCalls_.end(), [](const LaterCall& a, const LaterCall& b) {
      return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    if (due == laterCalls_.end() || due->due > clock_.gameSeconds()) break;
    // Every older call due now comes first (its time is not later), so
    // reaching a new one means only new ones are left.
    if (due->order >= askedBefore) break;
    auto fn = std::move(due->fn);
    laterCalls_.erase(due);
    fn();
  }

  auto resume = [this](bool endOfFrame) {
    for (std::size_t i = 0; i < routines_.size(); ++i) {
      RunningRoutine* r = routines_[i].get();
      auto& p = r->routine.promise();
      if (endOfFrame != p.waitEndOfFrame) continue;
      if (!endOfFrame && !(p.ready && p.ready())) continue;
      p.waitEndOfFrame = false;
      p.ready = nullptr;
      r->routine.Resume();
    }
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                   [](const std::unique_ptr<RunningRoutine>& r) { return r->routine.done(); }),
                    routines_.end());
  };
  resume(false);
  if (draw) draw();
  resume(true);

  FreeRemoved();
  input_.EndFrame();
  ui_.HoldActions(false);
}

void Scene::FreeRemoved() {
  // Most frames remove nothing: the objects are not walked then.
  if (!removalsToFree_) return;
  removalsToFree_ = false;
  bool any = std::any_of(objects_.begin(), objects_.end(), [](auto& o) { return o->removed_; });
  if (!any) return;
  BehavioursChanged();
  TagsChanged();
  for (auto& o : objects_) {
    if (!o->removed_) continue;
    for (Behaviour* b : o->behaviours_)
      if (b->created_) {
        if (b->enabledNotified_) {
          b->enabledNotified_ = false;
          b->OnHidden();
        }
        b->OnRemoved();
      }
    for (auto& c : o->parts_) c->OnDetached();
    laterCalls_.erase(std::remove_if(laterCalls_.begin(), laterCalls_.end(),
                                     [&](const LaterCall& p) {
                                       for (auto& c : o->parts_)
                                         if (p.owner == c.get()) return true;
                                       return false;
                                     }),
                      laterCalls_.end());
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                   [&](const std::unique_ptr<RunningRoutine>& r) { return r->owner == o.get(); }),
                    routines_.end());
    if (o->parent_ && !o->parent_->removed_) {
      auto& sib = o->parent_->children_;
      sib.erase(std::remove(sib.begin(), sib.end(), o.get()), sib.end());
    }
  }
  unsettled_.erase(std::remove_if(unsettled_.begin(), unsettled_.end(), [](SceneObject* o) { return o->removed_; }),
                   unsettled_.end());
  objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](auto& o) { return o->removed_; }), objects_.end());
}

void Scene::CallLater(const Behaviour* owner, float seconds, std::function<void()> fn) {
  laterCalls_.push_back({owner, clock_.gameSeconds() + seconds, laterCallOrder_++, std::move(fn)});
}

void Scene::CancelCallsLater(const Behaviour* owner) {
  laterCalls_.erase(
      std::remove_if(laterCalls_.begin(), laterCalls_.end(), [&](const LaterCall& p) { return p.owner == owner; }),
      laterCalls_.end());
}

bool Scene::HasCallsLater(const Behaviour* owner) const {
  return std::any_of(laterCalls_.begin(), laterCalls_.end(), [&](const LaterCall& p) { return p.owner == owner; });
}

void Scene::StartRoutine(SceneObject* owner, Routine routine) {
  if (!routine.valid()) return;
  auto r = std::make_unique<RunningRoutine>(RunningRoutine{owner, std::move(routine)});
  r->routine.promise().scene = this;
  RunningRoutine* raw = r.get();
  routines_.push_back(std::move(r));
  raw->routine.Resume();  // runs until its first wait
  if (raw->routine.done())
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                   [raw](const std::unique_ptr<RunningRoutine>& x) { return x.get() == raw; }),
                    routines_.end());
}

void Scene::RunQuitHooks() {
  if (quitHooksRun_) return;
  quitHooksRun_ = true;
  for (auto& h : quitHooks_) h();
}

void Scene::RunBackgroundHooks() {
  for (auto& h : backgroundHooks_) h();
}

}  // namespace fc
