#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Log.h"

namespace zd {

/// A named thing in the scene: a place in the tree of transforms, and the components on it.
class Object final : public Tracked {
 public:
  Scene& GetScene() const { return scene_; }

  const std::string& Name() const { return name_.text; }
  Object& SetName(std::string name);
  const std::string& Tag() const { return tag_.text; }
  Object& SetTag(std::string tag);
  /// 0 to 31. A new child starts on its parent's layer.
  int Layer() const { return layer_; }
  Object& SetLayer(int layer);

  Object& SetActive(bool active);
  bool IsActiveSelf() const { return activeSelf_; }
  /// Active, and so are all its parents.
  bool IsActive() const { return active_; }
  /// Whether a component of it does anything on `OnTriggerStay`.
  bool HearsTriggerStay() const { return hearsTriggerStay_; }

  /// Removes the object and its children at the end of the frame, or of the frame `delay` seconds from now.
  void Destroy(float delay = 0);
  /// It will be gone at the end of this frame.
  bool IsDoomed() const { return doomed_; }
  /// Lets an object without a parent outlive the scene.
  void KeepAcrossLoads() { kept_ = true; }

  // The tree.
  Object* Parent() const { return parent_; }
  Object& Root();
  const std::vector<Object*>& Children() const { return children_; }
  Object& AddChild(std::string name, Vec3 localPosition = Vec3(0), Quat localRotation = kNoRotation);
  /// The nearest descendant of that name, active or not.
  Object* FindChild(std::string_view name) const;
  /// True for `ancestor` itself, too.
  bool IsWithin(const Object& ancestor) const;
  void SetParent(Object* parent, bool keepWorldPlace = true);

  // The transform, relative to the parent.
  Vec3 LocalPosition() const { return local_.position; }
  Quat LocalRotation() const { return local_.rotation; }
  Vec3 LocalScale() const { return local_.scale; }
  Object& SetLocalPosition(Vec3 position);
  Object& SetLocalRotation(Quat rotation);
  Object& SetLocalScale(Vec3 scale);

  // The transform in the world.
  Vec3 Position() const { return World().position; }
  Quat Rotation() const { return World().rotation; }
  Vec3 Scale() const { return World().scale; }
  Mat4 WorldMatrix() const { return Compose(Position(), Rotation(), Scale()); }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 TransformPoint(Vec3 local) const { return Position() + Rotation() * (local * Scale()); }
  Vec3 InverseTransformPoint(Vec3 world) const { return glm::conjugate(Rotation()) * (world - Position()) / Scale(); }
  Object& SetPosition(Vec3 position);
  Object& SetRotation(Quat rotation);
  /// Moves along the object's own axes, without collision.
  void Translate(Vec3 offset) { SetPosition(Position() + Rotation() * offset); }
  /// Turns about the object's own axes.
  void Rotate(Vec3 eulerDegrees) { SetLocalRotation(glm::normalize(local_.rotation * Euler(eulerDegrees))); }
  void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }
  /// Differs from its last value if the world transform may have changed since.
  std::uint32_t TransformStamp() const { return World(), stamp_; }

  // Components.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    T* component = new T(std::forward<Args>(args)...);
    Attach(std::unique_ptr<Component>(component), kTypeKey<T>, OverridesOf<T>());
    return *component;
  }

  /// The first component that is a `T`, or null. It is quickest for a final class.
  template <class T>
  T* Find() const {
    for (const auto& component : components_) {
      if constexpr (std::is_final_v<T>) {
        if (component->type_ == kTypeKey<T>) return static_cast<T*>(component.get());
      } else if (T* found = dynamic_cast<T*>(component.get())) {
        return found;
      }
    }
    return nullptr;
  }

  /// A component that the object must have.
  template <class T>
  T& Get() const {
    T* found = Find<T>();
    if (!found) FailMissing(typeid(T), "is missing on " + Name());
    return *found;
  }

  /// On this object or the nearest parent that has one.
  template <class T>
  T* FindInParents() const {
    T* found = Find<T>();
    return found || !parent_ ? found : parent_->FindInParents<T>();
  }

  /// On this object or any descendant, active or not.
  template <class T>
  T* FindInChildren() const {
    T* found = Find<T>();
    for (std::size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->FindInChildren<T>();
    return found;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

 private:
  friend class Scene;
  friend class ObjectIndex;

  struct Placement {
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 scale{1};
  };
  /// A name or tag, with the object's place among those that share it.
  struct Indexed {
    std::string text;
    std::uint32_t slot = 0;
  };

  explicit Object(Scene& scene) : scene_(scene) {}

  template <class T>
  static constexpr Component::Overrides OverridesOf() {
    using Base = void (Component::*)();
    return {.start = !requires {{&T::Start} -> std::same_as<Base>;
  }
  , .transformChanged = !requires {
    { &T::OnTransformChanged } -> std::same_as<Base>;
  }
  , .triggerStay = !requires {
    { &T::OnTriggerStay } -> std::same_as<void (Component::*)(Object&)>;
  }
  , .steps = { !requires {{&T::FixedUpdate} -> std::same_as<Base>;
}, !requires {
  { &T::Update } -> std::same_as<Base>;
}
, !requires {
  { &T::LateUpdate } -> std::same_as<Base>;
}
}  // namespace zd
}
;
}

void Attach(std::unique_ptr<Component> component, TypeKey type, Component::Overrides overrides);
const Placement& World() const {
  if (moved_) UpdateWorld();
  return world_;
}
void UpdateWorld() const;
void MarkMoved();
/// Brings `active_` up to date down the tree, then tells the components.
void RefreshActive();
void SpreadActive();
void RefreshComponents();

Scene& scene_;
Indexed name_, tag_;
Object* parent_ = nullptr;
std::vector<Object*> children_;
std::vector<std::unique_ptr<Component>> components_;
Placement local_;
mutable Placement world_;
mutable std::uint32_t stamp_ = 0;
std::uint32_t sceneSlot_ = 0;
std::uint8_t layer_ = 0;
mutable bool moved_ = true;
bool watched_ = false;
bool hearsTriggerStay_ = false;
bool activeSelf_ = true;
bool active_ = true;
bool doomed_ = false;
bool dead_ = false;
bool kept_ = false;
}
;

}  // namespace zd
