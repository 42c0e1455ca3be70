#pragma once

#include "platform/scene/Catalog.h"
#include "platform/scene/Object.h"

namespace zd {

/// The base of the components that drop copies of a template on the terrain. The object's scale is the area covered.
class ScatterSpawner : public Component {
 public:
  Handle<Object> poingCheker;  ///< A child that points at the ground.

 protected:
  /// Tries one random spot, and tells whether it was open terrain and so got a copy.
  bool TryToPlace(const Template& recipe, Object* holder);
};

}  // namespace zd
