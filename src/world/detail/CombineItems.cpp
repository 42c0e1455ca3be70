/*
 * Merges the active meshes of a subtree into one renderer, then turns off their objects.
 */
#include "world/detail/CombineItems.h"

#include "platform/render/MeshRenderer.h"

namespace zd {
namespace {

void CollectRenderers(const Object& object, std::vector<const MeshRenderer*>& renderers) {
  // An inactive object shuts out its whole subtree, which is neither merged nor touched.
  if (!object.IsActiveSelf()) return;
  if (const auto* renderer = object.Find<MeshRenderer>()) renderers.push_back(renderer);
  for (const Object* child : object.Children()) CollectRenderers(*child, renderers);
}

}  // namespace

void CombineItems::Start() {
  std::vector<const MeshRenderer*> renderers;
  CollectRenderers(Self(), renderers);
  Self().Get<MeshRenderer>().mesh = CombineMeshes(renderers, Self());
  // The root is in the list too, and must stay active.
  for (const MeshRenderer* renderer : renderers) renderer->Self().SetActive(&renderer->Self() == &Self());
}

}  // namespace zd
