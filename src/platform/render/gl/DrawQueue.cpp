/*
 * Gathers placed meshes into `instances` and into three lists of items that refer to them by
 * index. `Add` works out what the slots of a placement share, and `AddRange` then makes an item
 * per slot and material and files it for shadows, for the picture, or both. `Sort` makes copies of
 * a mesh neighbours; it belongs before painting and before fingerprints are compared, since those
 * depend on the order of the items.
 */
#include "platform/render/gl/DrawQueue.h"

#include "platform/scene/Scene.h"

namespace zd {
namespace {

/// Solid things are drawn from near to far in a few broad bands: enough to hide what is behind them early, while
/// most copies of a mesh still meet.
float DistanceBand(float distance) { return distance < 25 ? 0 : distance < 70 ? 1 : distance < 200 ? 2 : 3; }
constexpr float kLateBand = 4;

/// FNV-1a, over the bytes of each value in turn.
class Hasher {
 public:
  Hasher() = default;
  explicit Hasher(std::uint64_t start) : hash_(start) {}

  template <class T, std::size_t kCount>
  void AddAll(std::span<T, kCount> values) {
    for (const T& value : values) Add(value);
  }
  template <class T>
  void Add(const T& value) {
    // Padding bytes have no fixed value and would make equal things hash differently, so types
    // with padding are refused.
    static_assert(std::has_unique_object_representations_v<T> || std::is_floating_point_v<T>);
    for (const std::byte byte : std::as_bytes(std::span(&value, 1))) hash_ = (hash_ ^ std::uint64_t(byte)) * kPrime;
  }
  std::uint64_t Hash() const { return hash_; }

 private:
  static constexpr std::uint64_t kPrime = 0x100000001b3;
  std::uint64_t hash_ = 0xcbf29ce484222325;
};

/// Of the sphere about the mesh's bounds.
float RadiusOf(const Mesh& mesh, Vec3 scale) { return glm::length(mesh.bounds.Size() * scale) / 2; }

}  // namespace

void DrawQueue::AddRenderers() {
  view_.scene.ForEach<MeshRenderer>([this](const MeshRenderer& renderer) {
    if (!renderer.IsRunning()) return;
    const int layer = renderer.Self().Layer();
    AddAt(renderer.Self(), layer, renderer.mesh, renderer);
    for (const MeshRenderer::Limb& limb : renderer.limbs) {
      if (limb.joint) AddAt(*limb.joint, layer, limb.mesh, renderer);
    }
  });
}

void DrawQueue::AddAt(const Object& object, int layer, const MeshRef& mesh, const MeshRenderer& renderer) {
  if (!mesh || mesh->indices.empty()) return;
  const Vec3 centre = object.TransformPoint(mesh->bounds.Center());
  const float radius = RadiusOf(*mesh, object.Scale());
  // Something out of sight is kept if it is in the shadow region, since its shadow may still fall
  // into the picture.
  if (!view_.Sees(centre, radius) && !view_.IsInShadowRegion(centre, radius)) return;
  if (!view_.Admits(layer, centre, radius) || glm::distance(centre, view_.eye) > renderer.drawDistance) return;
  Add(mesh, object.WorldMatrix(), renderer.materials, renderer.castsShadow ? Role::Caster : Role::Catcher);
}

void DrawQueue::Add(const MeshRef& mesh, const Mat4& world, std::span<const MaterialRef> materials, Role role) {
  const Vec3 centre = world * Vec4(mesh->bounds.Center(), 1);
  const float radius = RadiusOf(*mesh, {glm::length(world[0]), glm::length(world[1]), glm::length(world[2])});
  const bool shadowed = role != Role::Backdrop && view_.IsInShadowRegion(centre, radius);
  // Offsets from the eye stay small near the camera, where floats are precise, even if world
  // coordinates are large. The print is taken from `world` instead, so it stays the same while
  // only the eye moves.
  Mat4 toOffset = world;
  toOffset[3] -= Vec4(view_.eye, 0);
  Hasher print;
  print.Add(mesh.get());
  print.AddAll(std::span(&world[0][0], 16));
  const Placed placed{.mesh = mesh,
                      .placement = glm::transpose(glm::mat4x3(toOffset)),
                      .print = print.Hash(),
                      .distance = glm::distance(centre, view_.eye),
                      .visible = view_.Sees(centre, radius),
                      .casts = shadowed && role == Role::Caster,
                      .shadowed = shadowed,
                      .mirrored = glm::determinant(glm::mat3(world)) < 0,
                      .late = role == Role::Ground || role == Role::Backdrop,
                      .lamps = role == Role::Backdrop ? 0 : view_.LampsReaching(centre, radius)};

  constexpr Material kDefault;
  for (std::size_t i = 0; i < mesh->slots.size(); ++i) {
    AddRange(placed, mesh->slots[i], i < materials.size() && materials[i] ? *materials[i] : kDefault);
  }
  // Materials beyond the slots each draw the whole mesh once more: with two slots and three
  // materials, the third covers every index.
  for (std::size_t i = mesh->slots.size(); i < materials.size(); ++i) {
    if (materials[i]) AddRange(placed, {0, static_cast<std::uint32_t>(mesh->indices.size())}, *materials[i]);
  }
}

void DrawQueue::AddRange(const Placed& placed, Mesh::Slot range, const Material& material) {
  const bool solid = material.blend == Material::Blend::Opaque;
  const bool lit = material.shading != Material::Shading::Unlit;
  const bool water = material.shading == Material::Shading::Water;
  const bool casts = placed.casts && solid && material.shading == Material::Shading::Lit;
  if (range.indexCount == 0 || !(placed.visible || casts)) return;

  // The index is taken before the instance is appended, so it is that of the new one. The item
  // keeps the address of the caller's `MeshRef`, not a copy.
  Item item{0, {}, &placed.mesh, range, static_cast<std::uint32_t>(instances.size()), 0};
  const Instance& instance = instances.emplace_back(
      placed.placement, material.color, Vec4(material.emission.r, material.emission.g, material.emission.b, lit),
      Vec3(material.lift, material.fogged, material.blend != Material::Blend::Additive));
  // Mirroring reverses the winding of the triangles, and culling would then remove the wrong
  // faces.
  item.style.twoSided = material.twoSided || placed.mirrored;
  Hasher print(placed.print);
  print.Add(range.firstIndex);
  print.Add(range.indexCount);
  print.Add(item.style.twoSided);
  // Skips the first 12 floats, the placement, because they change with the eye; the 11 that follow
  // come from the material.
  print.AddAll(std::span(&instance.tint.r, sizeof(Instance) / sizeof(float) - 12));
  item.print = print.Hash();
  // Copied before the order and the rest of the style are set, so casters differ in style by
  // `twoSided` alone and can join across colours and lamps.
  if (casts) casters.push_back(item);
  if (!placed.visible) return;

  item.style.blended = !solid;
  item.style.throughWalls = !solid && material.showsThroughWalls;
  item.style.water = water;
  item.style.shadowed = placed.shadowed && solid && lit && !water;
  item.style.lamps = solid && lit && !water ? placed.lamps : 0;
  // Blended items go from far to near, as -30 sorts before -10. Solid ones take their band, such
  // as 1 at distance 50, and late ones and water take 4, behind every band.
  item.order = !solid ? -placed.distance : placed.late || water ? kLateBand : DistanceBand(placed.distance);
  (solid ? opaque : blended).push_back(item);
}

void DrawQueue::Sort() {
  const auto key = [](const Item& item) {
    // Style comes before mesh to keep state changes few within a band. The instance index settles
    // ties, which an unstable sort would leave in no fixed order.
    return std::tuple(item.order, item.style, item.mesh->get(), item.range.firstIndex, item.instance);
  };
  for (std::vector<Item>* items : {&casters, &opaque, &blended}) std::ranges::sort(*items, {}, key);
}

std::uint64_t DrawQueue::Fingerprint(std::span<const Item> items) const {
  Hasher hasher;
  ViewUniforms light = view_.uniforms;
  light.eyeAndTime.w = 0;  // The clock moves only the waves.
  hasher.AddAll(std::span(&light.toClip[0][0], sizeof(light) / sizeof(float)));
  for (const Item& item : items) hasher.Add(item.print);
  return hasher.Hash();
}

// Leaves out the eye, so a camera move counts only if it alters the sun's matrix or the casters.
std::uint64_t DrawQueue::ShadowFingerprint(std::span<const Item> items) const {
  Hasher hasher;
  hasher.AddAll(std::span(&view_.uniforms.toShadow[0][0], 16));
  hasher.AddAll(std::span(&view_.uniforms.toSun.x, 4));
  for (const Item& item : items) hasher.Add(item.print);
  return hasher.Hash();
}

}  // namespace zd
