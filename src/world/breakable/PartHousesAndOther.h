#pragma once

#include <vector>

#include "platform/geometry/Mesh.h"
#include "platform/scene/Scene.h"

namespace zd {

/// The map's one table of the meshes that things show once they have been hit.
class PartHousesAndOther final : public Component {
 public:
  static constexpr const char* kTag = "PartsSystem";

  /// Null in a scene that has none.
  static const PartHousesAndOther* In(const Scene& scene) {
    const Object* object = scene.FindWithTag(kTag);
    return object ? object->Find<PartHousesAndOther>() : nullptr;
  }

  /// Indexed by a part slot's position among its siblings.
  std::vector<MeshRef> Houses1Parts, Houses2Parts, WarehouseParts;
  MeshRef Car, ShopShelf_01, ShopShelf_02, Table;
};

}  // namespace zd
