#pragma once

#include "platform/scene/Catalog.h"
#include "platform/scene/ObjectIndex.h"
#include "platform/scene/Scheduler.h"

namespace zd {

/// All the objects of one client, and the stepping of their components.
class Scene {
 public:
  explicit Scene(Client& client);
  ~Scene();

  Client& GetClient() const { return client_; }
  /// The loaded scene's name and build index: empty and -1 before the first load.
  const std::string& Name() const { return name_; }
  int Index() const { return index_; }

  Object& Create(std::string name, Vec3 position = Vec3(0), Quat rotation = kNoRotation);
  /// A copy of the template, named after it with "(Clone)" appended.
  Object& Instantiate(const Template& recipe, Vec3 position = Vec3(0), Quat rotation = kNoRotation);
  Object& Instantiate(const Template& recipe, Object& parent);
  /// Runs `build`; the components that it adds wake together afterwards, with their fields set.
  void Build(const std::function<void()>& build);

  // Searches see active objects only.
  Object* Find(std::string_view name) const { return FirstActive(Named(name)); }
  Object* FindWithTag(std::string_view tag) const { return FirstActive(Tagged(tag)); }
  std::vector<Object*> FindAllWithTag(std::string_view tag) const;
  /// A component of exactly this class.
  template <class T>
  T* FindFirst() const {
    for (Component* component : ComponentsOf(kTypeKey<T>)) {
      if (component->Self().IsActive()) return static_cast<T*>(component);
    }
    return nullptr;
  }

  // These see hidden objects too. Creating, renaming or retagging an object invalidates the result.
  std::span<Object* const> Named(std::string_view name) const { return byName_.Lookup(name); }
  std::span<Object* const> Tagged(std::string_view tag) const { return byTag_.Lookup(tag); }
  /// Visits every component of exactly this class, running or not.
  template <class T, class Visit>
  void ForEach(Visit visit) const {
    const auto found = byType_.find(kTypeKey<T>);
    if (found == byType_.end()) return;
    const std::vector<Component*>& all = found->second;
    for (std::size_t i = 0, count = all.size(); i < count; ++i) visit(*static_cast<T*>(all[i]));
  }

  std::size_t ObjectCount() const { return objects_.size(); }

 private:
  friend class Client;
  friend class Component;
  friend class Object;

  struct Doomed {
    Handle<Object> object;
    double time;
  };
  /// Running components in the order they came; a gap is one that left.
  struct StepList {
    std::vector<Component*> components;
    bool hasGaps = false;
  };

  static Object* FirstActive(std::span<Object* const> objects);
  std::span<Component* const> ComponentsOf(TypeKey type) const;

  bool IsBuilding() const { return buildDepth_ > 0; }
  void Adopt(Component& component);
  void Schedule(Component& component);
  void Unschedule(Component& component);
  void Doom(Object& object, float delay);

  void StartNew();
  void RunStep(Component::Step step);
  void DestroyDoomed();
  void Clear(bool keptToo);
  void Load(int index, const SceneRecipe& recipe);

  void TakeLeave(Object& object);
  void Forget(Object& object, std::vector<std::unique_ptr<Object>>& grave);

  Client& client_;
  std::string name_;
  int index_ = -1;
  Scheduler scheduler_;
  std::vector<std::unique_ptr<Object>> objects_;
  ObjectIndex byName_{ObjectIndex::By::Name};
  ObjectIndex byTag_{ObjectIndex::By::Tag};
  std::unordered_map<TypeKey, std::vector<Component*>> byType_;
  std::array<StepList, Component::kStepCount> steps_;
  std::vector<Component*> unborn_;
  std::vector<Handle<Component>> unstarted_;
  std::vector<Doomed> doomed_;
  int buildDepth_ = 0;
};

}  // namespace zd
