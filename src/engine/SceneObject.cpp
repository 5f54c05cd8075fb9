/*
 * Keeps an object's place in the tree, its parts and its effective visibility, and tells the scene
 * what changed. Tag changes and behaviour changes move separate counters there, so lists kept from
 * either stay valid until their own counter moves. A newly attached part is not woken here but
 * waits for the scene's next settle point.
 */
#include "engine/SceneObject.h"

#include <algorithm>

#include "engine/Behaviour.h"
#include "engine/Scene.h"

namespace fc {

Scene& Part::scene() const { return object_->scene(); }

SceneObject::SceneObject(Scene& scene, std::string name, std::string tag)
    : scene_(&scene), name_(std::move(name)), tag_(std::move(tag)) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetTag(const std::string& tag) {
  if (tag == tag_) return;
  tag_ = tag;
  scene_->TagsChanged();
}

bool SceneObject::shown() const {
  for (const SceneObject* o = this; o; o = o->parent_)
    if (!o->shownSelf_) return false;
  return true;
}

void SceneObject::SetShown(bool shown) {
  if (shown == shownSelf_) return;
  // Visibility also depends on the ancestors: under a hidden parent the flag changes but nobody is
  // notified.
  bool before = this->shown();
  shownSelf_ = shown;
  scene_->BehavioursChanged();
  bool after = this->shown();
  if (before != after) NotifyShown(after);
}

void SceneObject::NotifyShown(bool shown) {
  // By index: a notification may attach parts to this object.
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    Part* c = parts_[i].get();
    c->OnShownChanged(shown);
    if (Behaviour* b = c->behaviour_) {
      if (!b->created_) continue;  // woken later by Scene::Settle
      if (shown && b->enabled_ && !b->enabledNotified_) {
        // Set before the call, so a nested notification cannot repeat OnShown.
        b->enabledNotified_ = true;
        b->OnShown();
      } else if (!shown && b->enabledNotified_) {
        b->enabledNotified_ = false;
        b->OnHidden();
      }
    }
  }
  // A child hidden by its own flag stays hidden either way, so its whole subtree is skipped.
  for (SceneObject* child : children_)
    if (child->shownSelf_) child->NotifyShown(shown);
}

void SceneObject::SetParent(SceneObject* parent) {
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  }
  parent_ = parent;
  scene_->BehavioursChanged();
  if (parent_) parent_->children_.push_back(this);
}

void SceneObject::AttachPart(std::unique_ptr<Part> c) {
  c->object_ = this;
  Part* raw = c.get();
  raw->behaviour_ = raw->isBehaviour_ ? static_cast<Behaviour*>(raw) : nullptr;
  parts_.push_back(std::move(c));
  if (raw->behaviour_) {
    behaviours_.push_back(raw->behaviour_);
    scene_->BehavioursChanged();
  }
  raw->OnAttached();
  // A part attached to an object that is already awake is woken at the
  // next settle point, like the object's first parts were.
  if (settled_ && !queued_ && !removed_) {
    // With this flag, three parts attached in a row queue the object once.
    queued_ = true;
    scene_->unsettled_.push_back(this);
  }
}

}  // namespace fc
