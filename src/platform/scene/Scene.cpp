/*
 * Owns the objects and takes their components through life. A new component is filed by type and
 * refreshed, or held back until the outermost build ends; once scheduled, it first waits for
 * StartNew if it has a Start of its own, then joins the list of each step it overrides.
 * Destruction is queued by Doom and carried out by DestroyDoomed in two passes: TakeLeave runs the
 * last callbacks over a subtree, then Forget takes it out of every table. Callbacks may add or
 * remove things at nearly any point, which shapes most loops here.
 */
#include "platform/scene/Scene.h"

#include <algorithm>

#include "platform/scene/Client.h"

namespace zd {

Scene::Scene(Client& client) : client_(client), scheduler_(client.clock) {}

Scene::~Scene() = default;

Object& Scene::Create(std::string name, Vec3 position, Quat rotation) {
  Object& object = *objects_.emplace_back(new Object(*this));
  object.sceneSlot_ = static_cast<std::uint32_t>(objects_.size() - 1);
  // Written directly, without marking: a new object starts out as moved, so its first read
  // computes the world placement.
  object.local_ = {position, rotation};
  return object.SetName(std::move(name));
}

Object& Scene::Instantiate(const Template& recipe, Vec3 position, Quat rotation) {
  if (!recipe) Fail("A template is not set");
  Object& copy = Create(recipe.name + "(Clone)", position, rotation);
  Build([&] { recipe.build(copy); });
  return copy;
}

Object& Scene::Instantiate(const Template& recipe, Object& parent) {
  if (!recipe) Fail("A template is not set for a child of " + parent.Name());
  Object& copy = parent.AddChild(recipe.name + "(Clone)");
  Build([&] { recipe.build(copy); });
  return copy;
}

void Scene::Build(const std::function<void()>& build) {
  ++buildDepth_;
  build();
  // Builds nest when a recipe instantiates another template; only the outermost one wakes the
  // components.
  if (--buildDepth_ > 0) return;
  // The list is swapped out first, so a build started from a callback fills a fresh one instead of
  // the one being walked.
  for (Component* component : std::exchange(unborn_, {})) component->Refresh();
}

std::vector<Object*> Scene::FindAllWithTag(std::string_view tag) const {
  std::vector<Object*> found;
  std::ranges::copy_if(Tagged(tag), std::back_inserter(found), &Object::IsActive);
  return found;
}

Object* Scene::FirstActive(std::span<Object* const> objects) {
  const auto found = std::ranges::find_if(objects, &Object::IsActive);
  return found == objects.end() ? nullptr : *found;
}

std::span<Component* const> Scene::ComponentsOf(TypeKey type) const {
  const auto found = byType_.find(type);
  return found == byType_.end() ? std::span<Component* const>() : found->second;
}

void Scene::Adopt(Component& component) {
  std::vector<Component*>& peers = byType_[component.type_];
  component.typeSlot_ = static_cast<std::uint32_t>(peers.size());
  peers.push_back(&component);
  if (IsBuilding()) {
    unborn_.push_back(&component);
  } else {
    component.Refresh();
  }
}

void Scene::Schedule(Component& component) {
  // StartNew sets started_ and calls Schedule again, which then passes this test and reaches the
  // step lists.
  if (component.overrides_.start && !component.started_) {
    unstarted_.emplace_back(component);
    return;
  }
  for (int step = 0; step < Component::kStepCount; ++step) {
    // A slot of 0 or more means that it is already listed, so scheduling twice does not make it
    // run twice.
    if (!component.overrides_.steps[step] || component.stepSlots_[step] >= 0) continue;
    component.stepSlots_[step] = static_cast<std::int32_t>(steps_[step].components.size());
    steps_[step].components.push_back(&component);
  }
}

void Scene::Unschedule(Component& component) {
  for (int step = 0; step < Component::kStepCount; ++step) {
    const int slot = std::exchange(component.stepSlots_[step], -1);
    if (slot < 0) continue;
    // Leaves a gap instead of erasing, because RunStep may be walking this list by index.
    steps_[step].components[slot] = nullptr;
    steps_[step].hasGaps = true;
  }
}

void Scene::Doom(Object& object, float delay) {
  // Once set, the mark stays: a later call with a delay of 5 does not lift it.
  object.doomed_ |= delay <= 0;
  doomed_.push_back({object, client_.clock.time + delay});
}

void Scene::StartNew() {
  while (!unstarted_.empty()) {
    for (const Handle<Component>& component : std::exchange(unstarted_, {})) {
      // A component that is not running drops out with started_ still false, so it can be queued
      // again; one queued twice starts once.
      if (!component || !component->running_ || std::exchange(component->started_, true)) continue;
      component->Start();
      if (component->running_) Schedule(*component);
    }
  }
}

void Scene::RunStep(Component::Step step) {
  constexpr void (Component::*kCallbacks[])() = {&Component::FixedUpdate, &Component::Update, &Component::LateUpdate};
  const auto callback = kCallbacks[step];  // Under UBSan, g++ 12 miscompiles a call straight through the table.
  std::vector<Component*>& components = steps_[step].components;
  if (std::exchange(steps_[step].hasGaps, false)) {
    // Closing gaps keeps the order but shifts slots: in A, gap, C, the slot of C goes from 2 to 1.
    std::erase(components, nullptr);
    for (std::size_t i = 0; i < components.size(); ++i) components[i]->stepSlots_[step] = static_cast<std::int32_t>(i);
  }
  // The count is fixed beforehand, so a component that joins during the pass first runs in the
  // next one.
  for (std::size_t i = 0, count = components.size(); i < count; ++i) {
    if (components[i]) (components[i]->*callback)();
  }
}

void Scene::DestroyDoomed() {
  const auto isDue = [&](const Doomed& entry) { return !entry.object || entry.time <= client_.clock.time; };
  // Keeps forgotten objects allocated until this function returns.
  std::vector<std::unique_ptr<Object>> grave;
  // Leaving may doom more objects.
  while (std::ranges::any_of(doomed_, isDue)) {
    std::vector<Handle<Object>> due;
    for (const Doomed& entry : doomed_) {
      if (isDue(entry)) due.push_back(entry.object);
    }
    std::erase_if(doomed_, isDue);
    // All take leave before any is forgotten, so that their last callbacks can still reach each other.
    for (const Handle<Object>& object : due) {
      if (object) TakeLeave(*object);
    }
    for (const Handle<Object>& object : due) {
      // It may have been forgotten already, along with an ancestor in the same batch.
      if (!object) continue;
      // Only the top of a subtree is unhooked; Forget walks the children lists below and must not
      // see them shrink.
      if (object->parent_) std::erase(object->parent_->children_, object.Get());
      Forget(*object, grave);
    }
  }
}

void Scene::Clear(bool keptToo) {
  for (const auto& object : objects_) {
    // Roots are enough, since their descendants leave with them.
    if (!object->parent_ && (keptToo || !object->kept_)) Doom(*object, 0);
  }
  DestroyDoomed();
}

void Scene::Load(int index, const SceneRecipe& recipe) {
  index_ = index;
  name_ = recipe.name;
  Build([&] { recipe.build(*this); });
}

void Scene::TakeLeave(Object& object) {
  // An object doomed twice, or both by itself and through its parent, takes leave once.
  if (std::exchange(object.dead_, true)) return;
  object.doomed_ = true;
  // With dead_ set, this turns the whole subtree inactive before the first OnDestroy.
  object.RefreshActive();
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    if (object.components_[i]->awake_) object.components_[i]->OnDestroy();
  }
  for (std::size_t i = 0; i < object.children_.size(); ++i) TakeLeave(*object.children_[i]);
}

void Scene::Forget(Object& object, std::vector<std::unique_ptr<Object>>& grave) {
  for (Object* child : object.children_) Forget(*child, grave);
  for (const auto& component : object.components_) {
    std::vector<Component*>& peers = byType_[component->type_];
    peers[component->typeSlot_] = peers.back();
    peers.back()->typeSlot_ = component->typeSlot_;
    peers.pop_back();
    // The scheduler shares ownership of the timers and would still run their actions.
    component->timers.CancelAll();
    component->Expire();
  }
  // Empty texts are not indexed, so this removes the object from both indexes.
  object.SetName({}).SetTag({});
  object.Expire();
  std::swap(objects_[object.sceneSlot_], objects_.back());
  // The former last object now sits in the freed slot and must know it for its own removal.
  objects_[object.sceneSlot_]->sceneSlot_ = object.sceneSlot_;
  grave.push_back(std::move(objects_.back()));
  objects_.pop_back();
}

}  // namespace zd
