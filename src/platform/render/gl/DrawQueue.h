#pragma once

#include <vector>

#include "platform/render/MeshRenderer.h"
#include "platform/render/gl/View.h"

namespace zd {

/// The meshes that one view shows, culled and put in drawing order. Neighbours that are alike are drawn at once.
class DrawQueue {
 public:
  /// What differs between the copies of a mesh in one draw call; the shaders' per-instance inputs.
  struct Instance {
    glm::mat3x4 placement;  ///< The rows of the matrix from the mesh to offsets from the eye.
    Color tint;
    Vec4 emissionAndLit;
    Vec3 liftFogCover;
  };

  /// Everything that needs another program or other OpenGL state.
  struct Style {
    bool blended, throughWalls, water, shadowed, twoSided;
    unsigned lamps;
    auto operator<=>(const Style&) const = default;
  };

  struct Item {
    float order;
    Style style;
    const MeshRef* mesh;
    Mesh::Slot range;
    std::uint32_t instance;
    /// Of the mesh, its range, its place in the world and its material: equal where the item looks the same.
    std::uint64_t print;

    bool JoinsWith(const Item& other) const {
      return *mesh == *other.mesh && range.firstIndex == other.range.firstIndex &&
             range.indexCount == other.range.indexCount && style == other.style;
    }
  };

  enum class Role {
    Caster,    ///< Casts and catches shadows.
    Catcher,   ///< Only catches them.
    Ground,    ///< A catcher that is drawn late, since much of it is hidden.
    Backdrop,  ///< Part of the sky: no shadows, no lamps.
  };

  explicit DrawQueue(const View& view) : view_(view) {}

  /// Adds every running mesh renderer of the scene.
  void AddRenderers();
  /// `mesh` must stay in place until the queue has been drawn.
  void Add(const MeshRef& mesh, const Mat4& world, std::span<const MaterialRef> materials, Role role);
  void Sort();
  /// Changes whenever these items, or the light on them, would look different.
  std::uint64_t Fingerprint(std::span<const Item> items) const;
  /// The same for the sun's view of them.
  std::uint64_t ShadowFingerprint(std::span<const Item> items) const;

  std::vector<Instance> instances;
  std::vector<Item> casters, opaque, blended;

 private:
  /// What the slots of one placed mesh have in common.
  struct Placed {
    const MeshRef& mesh;
    glm::mat3x4 placement;
    std::uint64_t print;  ///< Of the mesh and its place in the world.
    float distance;
    bool visible, casts, shadowed, mirrored, late;
    unsigned lamps;
  };

  void AddAt(const Object& object, int layer, const MeshRef& mesh, const MeshRenderer& renderer);
  void AddRange(const Placed& placed, Mesh::Slot range, const Material& material);

  const View& view_;
};

}  // namespace zd
