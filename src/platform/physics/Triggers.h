#pragma once

#include <vector>

#include "platform/scene/Handle.h"

namespace zd {

class Collider;
class ColliderIndex;
class Component;
class Object;

/// Keeps track of which characters and rigid bodies are in which triggers, and reports the changes.
class Triggers {
 public:
  /// A visitor that is itself a trigger, such as a bullet, meets solids as well.
  void AddVisitor(Collider& collider);
  void RemoveVisitor(const Collider& collider);
  void Step(ColliderIndex& index);

 private:
  using Callback = void (Component::*)(Object&);

  struct Visitor {
    Handle<Collider> collider;
    std::vector<Handle<Collider>> inside;
  };

  struct Event {
    Collider* visitor;
    Collider* trigger;
    Callback callback;
  };

  void FindTouched(const Collider& visitor, ColliderIndex& index);
  void NoteChanges(Visitor& visitor);
  static void TellStay(const Object& object, Object& other);

  std::vector<Visitor> visitors_;
  // Kept between steps only for their capacity.
  std::vector<Collider*> touched_;
  std::vector<Event> events_;
};

}  // namespace zd
