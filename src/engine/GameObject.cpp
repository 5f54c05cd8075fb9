/*
 * Implements the object tree and its show and hide notifications. A flag change in SetActive is
 * announced only if it alters the visibility worked out through all ancestors; NotifyActive then
 * tells the object's own components first and its children after.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/Behaviour.h"
#include "engine/Scene.h"

namespace fc {

Scene& Component::scene() const { return object_->scene(); }

GameObject::GameObject(Scene& scene, std::string name, std::string tag)
    : scene_(&scene), name_(std::move(name)), tag_(std::move(tag)) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (active == active_) return;
  bool before = activeInHierarchy();
  active_ = active;
  bool after = activeInHierarchy();
  if (before != after) NotifyActive(after);
}

void GameObject::NotifyActive(bool active) {
  for (auto& c : components_) {
    c->OnActiveChanged(active);
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
      if (!b->awoken_) continue;  // woken later by Scene::Settle
      if (active && b->enabled && !b->enabledNotified_) {
        // The flag pairs the calls: no second OnEnable without an OnDisable between.
        b->enabledNotified_ = true;
        b->OnEnable();
      } else if (!active && b->enabledNotified_) {
        b->enabledNotified_ = false;
        b->OnDisable();
      }
    }
  }
  for (GameObject* child : children_)
    if (child->active_) child->NotifyActive(active);
}

void GameObject::SetParent(GameObject* parent) {
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  // The owner is set before OnAttached runs, since that call may use gameObject() or scene().
  c->object_ = this;
  Component* raw = c.get();
  components_.push_back(std::move(c));
  raw->OnAttached();
}

}  // namespace fc
