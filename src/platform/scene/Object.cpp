/*
 * Keeps a tree of objects, with two states derived down it: the world transform and whether an
 * object is active. Setters change the local placement and mark the subtree as moved; the next
 * read computes the world placement from the parents down. Activity spreads through the flags at
 * once, and only then are the components refreshed. Both paths can run component callbacks, so a
 * setter may enter game code before it returns.
 */
#include "platform/scene/Object.h"

#include <algorithm>

#include "platform/scene/Client.h"

namespace zd {

Object& Object::SetName(std::string name) {
  scene_.byName_.Move(*this, std::move(name));
  return *this;
}

Object& Object::SetTag(std::string tag) {
  scene_.byTag_.Move(*this, std::move(tag));
  return *this;
}

Object& Object::SetLayer(int layer) {
  layer_ = static_cast<std::uint8_t>(layer);
  return *this;
}

Object& Object::SetActive(bool active) {
  activeSelf_ = active;
  RefreshActive();
  return *this;
}

void Object::Destroy(float delay) { scene_.Doom(*this, delay); }

Object& Object::Root() { return parent_ ? parent_->Root() : *this; }

Object& Object::AddChild(std::string name, Vec3 localPosition, Quat localRotation) {
  Object& child = scene_.Create(std::move(name), localPosition, localRotation);
  child.layer_ = layer_;
  child.SetParent(this, false);
  return child;
}

Object* Object::FindChild(std::string_view name) const {
  for (Object* child : children_) {
    if (child->Name() == name) return child;
  }
  for (Object* child : children_) {
    if (Object* found = child->FindChild(name)) return found;
  }
  return nullptr;
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

void Object::SetParent(Object* parent, bool keepWorldPlace) {
  // A loop in the tree would leave Root and UpdateWorld recursing without end.
  if (parent && parent->IsWithin(*this)) Fail(Name() + " cannot be its own ancestor");
  // Copied before the parent changes; read later, it would come from the new parent.
  const Placement place = keepWorldPlace ? World() : local_;
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  // Needed even if no local value changes below, since the same local placement gives another
  // world placement under another parent.
  MarkMoved();
  if (keepWorldPlace) {
    SetPosition(place.position).SetRotation(place.rotation);
    // World scale 2 under a parent of scale 4 becomes local 0.5, which UpdateWorld multiplies back
    // to 2.
    SetLocalScale(parent_ ? place.scale / parent_->Scale() : place.scale);
  }
  RefreshActive();
}

Object& Object::SetLocalPosition(Vec3 position) {
  if (std::exchange(local_.position, position) != position) MarkMoved();
  return *this;
}

Object& Object::SetLocalRotation(Quat rotation) {
  if (std::exchange(local_.rotation, rotation) != rotation) MarkMoved();
  return *this;
}

Object& Object::SetLocalScale(Vec3 scale) {
  if (std::exchange(local_.scale, scale) != scale) MarkMoved();
  return *this;
}

Object& Object::SetPosition(Vec3 position) {
  // Undoes UpdateWorld: under an unrotated parent at x = 10 with scale 2, world x = 14 becomes
  // local (14 - 10) / 2 = 2.
  return SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

Object& Object::SetRotation(Quat rotation) {
  return SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

void Object::Attach(std::unique_ptr<Component> owned, TypeKey type, Component::Overrides overrides) {
  Component& component = *components_.emplace_back(std::move(owned));
  component.object_ = this;
  component.client_ = &scene_.GetClient();
  component.type_ = type;
  component.overrides_ = overrides;
  component.timers.scheduler_ = &scene_.scheduler_;
  watched_ |= overrides.transformChanged;
  hearsTriggerStay_ |= overrides.triggerStay;
  // Comes last: it files the component by its type and may refresh it at once, so the fields above
  // must be set.
  scene_.Adopt(component);
}

void Object::UpdateWorld() const {
  world_ = local_;
  if (parent_) {
    const Placement& above = parent_->World();
    world_.position = above.position + above.rotation * (local_.position * above.scale);
    world_.rotation = above.rotation * local_.rotation;
    world_.scale *= above.scale;
  }
  moved_ = false;
  // Only this step changes the stamp, which is why TransformStamp asks for World() first.
  ++stamp_;
}

void Object::MarkMoved() {
  // Reading a transform brings all its parents up to date, so below a marked object all are marked already.
  if (std::exchange(moved_, true)) return;
  for (Object* child : children_) child->MarkMoved();
  if (!watched_) return;
  for (const auto& component : components_) {
    if (component->overrides_.transformChanged && component->awake_) component->OnTransformChanged();
  }
}

void Object::RefreshActive() {
  const bool was = active_;
  SpreadActive();
  if (active_ != was) RefreshComponents();
}

void Object::SpreadActive() {
  // Reads the parent's flag, so a parent must be settled before its children.
  const bool active = activeSelf_ && !dead_ && (!parent_ || parent_->active_);
  if (std::exchange(active_, active) == active) return;
  if (!active) {
    for (const auto& component : components_) component->StopRoutines();
  }
  for (Object* child : children_) child->SpreadActive();
}

void Object::RefreshComponents() {
  // By index: callbacks may add components and children.
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->Refresh();
  for (std::size_t i = 0; i < children_.size(); ++i) {
    // A child switched off by itself was inactive before and still is, so nothing changed below
    // it.
    if (children_[i]->activeSelf_) children_[i]->RefreshComponents();
  }
}

}  // namespace zd
