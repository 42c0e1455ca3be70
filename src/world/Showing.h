#pragma once

#include <span>

#include "platform/scene/Object.h"

/// Switches for scene references that may be unset or gone; those are passed over.
namespace zd {

inline void SetActive(const Handle<Object>& object, bool active) {
  if (object) object->SetActive(active);
}

inline void SetAllActive(std::span<const Handle<Object>> objects, bool active) {
  for (const Handle<Object>& object : objects) SetActive(object, active);
}

/// Enables or disables the object's `T`, if it has one.
template <class T>
void Enable(const Handle<Object>& object, bool enabled) {
  if (T* component = object ? object->Find<T>() : nullptr) component->SetEnabled(enabled);
}

}  // namespace zd
