#pragma once

#include <span>
#include <vector>

#include "platform/geometry/Mesh.h"
#include "platform/render/Material.h"
#include "platform/scene/Object.h"

namespace zd {

/// Shows a mesh at its object while it is enabled.
class MeshRenderer final : public Component {
 public:
  /// A rigid piece that follows another object, so that one renderer can dress a whole skeleton.
  struct Limb {
    MeshRef mesh;
    Handle<Object> joint;
  };

  explicit MeshRenderer(MeshRef shown = nullptr, std::vector<MaterialRef> slots = {})
      : mesh(std::move(shown)), materials(std::move(slots)) {}
  MeshRenderer(MeshRef shown, MaterialRef material) : mesh(std::move(shown)), materials{std::move(material)} {}

  MeshRef mesh;
  std::vector<Limb> limbs;  ///< Drawn besides `mesh`, with the same materials.
  /// Entry i draws the mesh's slot i; a slot whose entry is empty or missing gets the default material. An entry
  /// beyond the mesh's slots, unless empty, draws the whole mesh once more: an overlay.
  std::vector<MaterialRef> materials;
  bool castsShadow = true;
  /// Not drawn from further away than this: for a large mesh of small things.
  float drawDistance = 1e9f;
};

/// The meshes of the renderers as they now stand, joined slot by slot into one mesh in the space of `frame`.
MeshRef CombineMeshes(std::span<const MeshRenderer* const> renderers, const Object& frame);

}  // namespace zd
