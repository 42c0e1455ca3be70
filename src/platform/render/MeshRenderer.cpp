/*
 * Joins meshes by stacking transforms: the inverse of `frame` stays at the bottom, and each
 * renderer's own matrix lies on top only for its mesh.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/geometry/MeshBuilder.h"

namespace zd {

MeshRef CombineMeshes(std::span<const MeshRenderer* const> renderers, const Object& frame) {
  MeshBuilder combined;
  combined.Push(glm::inverse(frame.WorldMatrix()));
  for (const MeshRenderer* renderer : renderers) {
    if (renderer->mesh) combined.Push(renderer->Self().WorldMatrix()).Append(*renderer->mesh).Pop();
  }
  return combined.Build();
}

}  // namespace zd
