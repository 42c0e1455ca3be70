/*
 * Compares the colliders that a visitor touches now with those it touched before, and tells both
 * sides what changed. Step runs FindTouched and then NoteChanges for one visitor at a time, with
 * `touched_` carrying the result between them. Callbacks wait in `events_` until the loop over the
 * visitors is done, so one that adds or removes visitors cannot upset it.
 */
#include "platform/physics/Triggers.h"

#include <algorithm>

#include "platform/physics/Collider.h"
#include "platform/physics/ColliderIndex.h"
#include "platform/physics/Contact.h"

namespace zd {

void Triggers::AddVisitor(Collider& collider) { visitors_.push_back({collider}); }

void Triggers::RemoveVisitor(const Collider& collider) {
  std::erase_if(visitors_, [&](const Visitor& visitor) { return visitor.collider.Get() == &collider; });
}

void Triggers::Step(ColliderIndex& index) {
  events_.clear();
  for (Visitor& visitor : visitors_) {
    // A visitor that is skipped keeps its `inside` list, so its exits wait until it runs again.
    if (!visitor.collider->IsRunning()) continue;
    FindTouched(*visitor.collider, index);
    NoteChanges(visitor);
  }
  // Objects last until the end of the frame, but one callback may well disable the subject of the next.
  for (const auto& [visitor, trigger, callback] : events_) {
    if (!visitor->IsRunning() || !trigger->IsRunning()) continue;
    if (callback == &Component::OnTriggerStay) {
      TellStay(visitor->Self(), trigger->Self());
      TellStay(trigger->Self(), visitor->Self());
      continue;
    }
    TellComponents(visitor->Self(), callback, trigger->Self());
    TellComponents(trigger->Self(), callback, visitor->Self());
  }
}

void Triggers::TellStay(const Object& object, Object& other) {
  // Every frame for everything inside a trigger: only the few that listen are told.
  if (!object.HearsTriggerStay()) return;
  // Goes by index and reads the size anew each time, so that no iterator is held while a callback
  // changes the list.
  for (std::size_t i = 0; i < object.Components().size(); ++i) {
    Component& component = *object.Components()[i];
    if (component.HearsTriggerStay() && component.IsRunning()) component.OnTriggerStay(other);
  }
}

void Triggers::FindTouched(const Collider& visitor, ColliderIndex& index) {
  const Volume shape = visitor.WorldShape();
  touched_.clear();
  index.Near(shape.Extent(), ColliderIndex::Kind::Trigger, touched_);
  if (visitor.isTrigger) index.Near(shape.Extent(), ColliderIndex::Kind::Solid, touched_);
  std::erase_if(touched_, [&](const Collider* other) {
    return other->Self().IsWithin(visitor.Self()) || !other->WorldShape().Touches(shape);
  });
}

void Triggers::NoteChanges(Visitor& visitor) {
  Collider* self = visitor.collider.Get();
  // A trigger that no longer exists leaves the list without an event. With A and B inside before,
  // and B and C touched now, this queues an exit for A; the loop below then queues a stay for B
  // and an enter for C.
  std::erase_if(visitor.inside, [&](const Handle<Collider>& trigger) {
    const bool left = std::ranges::find(touched_, trigger.Get()) == touched_.end();
    if (left && trigger) events_.push_back({self, trigger.Get(), &Component::OnTriggerExit});
    return left;
  });
  for (Collider* trigger : touched_) {
    const bool isNew = std::ranges::find(visitor.inside, trigger, &Handle<Collider>::Get) == visitor.inside.end();
    if (isNew) visitor.inside.emplace_back(trigger);
    events_.push_back({self, trigger, isNew ? &Component::OnTriggerEnter : &Component::OnTriggerStay});
  }
}

}  // namespace zd
