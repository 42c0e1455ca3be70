#pragma once

#include "platform/scene/Object.h"

namespace zd {

/// Makes a contact callback on each running component of an object.
template <class Parameter, class Argument>
void TellComponents(const Object& object, void (Component::*callback)(Parameter), Argument& argument) {
  // By index: a callback may add a component.
  for (size_t i = 0; i < object.Components().size(); ++i) {
    Component& component = *object.Components()[i];
    if (component.IsRunning()) (component.*callback)(argument);
  }
}

}  // namespace zd
