#include "engine/Scene.h"

#include <algorithm>

#include "engine/AudioSource.h"
#include "engine/Behaviour.h"
#include "engine/Collider.h"

namespace fc {

Scene::Scene(Services services, std::uint64_t seed)
    : services_(services), random_(seed), physics_(std::make_unique<PhysicsWorld>()) {}

Scene::~Scene() {
  // Routines hold frames that may refer to objects: end them first.
  routines_.clear();
  for (auto& o : objects_)
    for (auto& c : o->components_) c->OnDetached();
  objects_.clear();
}

GameObject& Scene::CreateObject(const std::string& name, const std::string& tag, GameObject* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, name, tag));
  GameObject& o = *objects_.back();
  if (parent) o.SetParent(parent);
  unsettled_.push_back(&o);
  return o;
}

GameObject& Scene::Instantiate(const ObjectTemplate& t, glm::vec3 position, glm::quat rotation) {
  GameObject& o = CreateObject(t.name, t.tag);
  o.position = position;
  o.rotation = rotation;
  if (t.build) t.build(o);
  Settle();
  return o;
}

void Scene::Settle() {
  while (!unsettled_.empty()) {
    std::vector<GameObject*> batch;
    batch.swap(unsettled_);
    for (GameObject* o : batch)
      for (auto& c : o->components_)
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->awoken_) {
          b->awoken_ = true;
          b->Awake();
        }
    for (GameObject* o : batch) {
      if (!o->activeInHierarchy()) continue;
      for (auto& c : o->components_) {
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->enabled && !b->enabledNotified_) {
          b->enabledNotified_ = true;
          b->OnEnable();
        }
        if (auto* a = dynamic_cast<AudioSource*>(c.get()); a && a->playOnAwake) a->Play();
      }
    }
  }
  // Woken objects get their bodies now, with the fields set since attaching.
  physics_->BuildPending();
}

void Scene::Destroy(GameObject& object) {
  if (object.destroyed_) return;
  object.destroyed_ = true;
  for (GameObject* c : object.children_) Destroy(*c);
}

GameObject* Scene::FindWithTag(const std::string& tag) const {
  for (auto& o : objects_)
    if (o->tag() == tag) return o.get();
  return nullptr;
}

std::vector<GameObject*> Scene::FindAllWithTag(const std::string& tag) const {
  std::vector<GameObject*> out;
  for (auto& o : objects_)
    if (o->tag() == tag) out.push_back(o.get());
  return out;
}

GameObject* Scene::FindByName(const std::string& name) const {
  for (auto& o : objects_)
    if (o->name() == name) return o.get();
  return nullptr;
}

void Scene::CollectBehaviours(std::vector<Behaviour*>& out) const {
  out.clear();
  for (auto& o : objects_) {
    if (o->destroyed_ || !o->activeInHierarchy()) continue;
    for (auto& c : o->components_)
      if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->awoken_ && b->enabled) out.push_back(b);
  }
}

void Scene::DispatchContacts() {
  for (const ContactEvent& e : physics_->TakeEvents()) {
    if (!e.collision.thisCollider) continue;
    GameObject& self = e.collision.thisCollider->gameObject();
    if (!self.activeInHierarchy() || self.destroyed()) continue;
    const bool trigger = e.kind == ContactEvent::Kind::TriggerEnter || e.kind == ContactEvent::Kind::TriggerExit;
    if (trigger && !e.collision.collider) continue;
    for (Behaviour* b : self.GetComponents<Behaviour>()) {
      if (!b->awoken_ || !b->enabled) continue;
      switch (e.kind) {
        case ContactEvent::Kind::CollisionEnter: b->OnCollisionEnter(e.collision); break;
        case ContactEvent::Kind::CollisionExit: b->OnCollisionExit(e.collision); break;
        case ContactEvent::Kind::TriggerEnter: b->OnTriggerEnter(*e.collision.collider); break;
        case ContactEvent::Kind::TriggerExit: b->OnTriggerExit(*e.collision.collider); break;
      }
    }
  }
}

void Scene::Frame(float realSeconds, const std::function<void()>& draw) {
  Settle();
  time_.Advance(realSeconds);
  if (services_.http) services_.http->Poll();

  std::vector<Behaviour*> behaviours;
  CollectBehaviours(behaviours);
  for (Behaviour* b : behaviours)
    if (!b->started_) {
      b->started_ = true;
      b->Start();
    }
  Settle();

  // Fixed physics steps for the scaled time of this frame. A stopped game
  // (time scale 0) takes no step; a long frame is clamped so a stall does
  // not turn into a burst of hundreds of steps.
  // Contacts ended outside a step (an object hidden or removed since the
  // last one) are told first, so nobody keeps a ball that has gone.
  DispatchContacts();
  physicsAccumulator_ += std::min(time_.deltaTime(), 0.1f);
  const float step = physics_->fixedTimeStep;
  while (physicsAccumulator_ >= step) {
    physicsAccumulator_ -= step;
    physics_->Step(step);
    DispatchContacts();
    if (time_.timeScale == 0.0f) {
      physicsAccumulator_ = 0.0f;  // an event stopped the game: no further steps
      break;
    }
  }

  CollectBehaviours(behaviours);
  for (Behaviour* b : behaviours) {
    if (!b->started_) {  // created by a contact handler in this frame
      b->started_ = true;
      b->Start();
    }
    if (b->awoken_ && b->enabled && !b->gameObject().destroyed_ && b->gameObject().activeInHierarchy()) b->Update();
  }

  // Due invokes, earliest first, in the order they were asked for.
  for (;;) {
    auto due = std::min_element(invokes_.begin(), invokes_.end(), [](const PendingInvoke& a, const PendingInvoke& b) {
      return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    if (due == invokes_.end() || due->due > time_.time()) break;
    auto fn = std::move(due->fn);
    invokes_.erase(due);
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

  RemoveDestroyed();
  input_.EndFrame();
}

void Scene::RemoveDestroyed() {
  bool any = std::any_of(objects_.begin(), objects_.end(), [](auto& o) { return o->destroyed_; });
  if (!any) return;
  for (auto& o : objects_) {
    if (!o->destroyed_) continue;
    for (auto& c : o->components_)
      if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->awoken_) {
        if (b->enabledNotified_) {
          b->enabledNotified_ = false;
          b->OnDisable();
        }
        b->OnDestroy();
      }
    for (auto& c : o->components_) c->OnDetached();
    invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(),
                                  [&](const PendingInvoke& p) {
                                    for (auto& c : o->components_)
                                      if (p.owner == c.get()) return true;
                                    return false;
                                  }),
                   invokes_.end());
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                   [&](const std::unique_ptr<RunningRoutine>& r) { return r->owner == o.get(); }),
                    routines_.end());
    if (o->parent_ && !o->parent_->destroyed_) {
      auto& sib = o->parent_->children_;
      sib.erase(std::remove(sib.begin(), sib.end(), o.get()), sib.end());
    }
  }
  unsettled_.erase(std::remove_if(unsettled_.begin(), unsettled_.end(), [](GameObject* o) { return o->destroyed_; }),
                   unsettled_.end());
  objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](auto& o) { return o->destroyed_; }),
                 objects_.end());
}

void Scene::Invoke(const Behaviour* owner, std::function<void()> fn, float seconds) {
  invokes_.push_back({owner, time_.time() + seconds, invokeOrder_++, std::move(fn)});
}

void Scene::CancelInvoke(const Behaviour* owner) {
  invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), [&](const PendingInvoke& p) { return p.owner == owner; }),
                 invokes_.end());
}

bool Scene::HasPendingInvoke(const Behaviour* owner) const {
  return std::any_of(invokes_.begin(), invokes_.end(), [&](const PendingInvoke& p) { return p.owner == owner; });
}

void Scene::StartRoutine(GameObject* owner, Routine routine) {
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
