/*
 * Builds what can be picked up or opened, and spreads it over the island. `PickupTemplate` makes a
 * single item, for loose loot as well as for drops, and `BuildBox` makes a chest; both glow in a
 * colour chosen by kind and carry a `LightItem` with handles to their effects. `AddIslandLoot`
 * walks the spots of the island layout, chests first, and draws the contents from a generator with
 * a fixed seed.
 */
#include "content/combat/Pickups.h"

#include "common/Tags.h"
#include "content/island/IslandLayout.h"
#include "content/models/Items.h"
#include "content/models/Palette.h"
#include "content/sounds/Sounds.h"
#include "platform/audio/AudioSource.h"
#include "platform/geometry/MeshBuilder.h"
#include "platform/physics/Colliders.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Scene.h"
#include "world/fixtures/BoxxItemScript.h"
#include "world/fixtures/LightItem.h"

namespace zd {
namespace {

using Kind = Item::Kind;

// The radius of the trigger round an item, not the size of its model.
constexpr float kPickupReach = 2.8f;
constexpr float kLootDrawDistance = 220;
constexpr float kLooseItemHeight = 1.2f;
constexpr Vec3 kBoxSize{3.6f, 1.7f, 2};
// A fixed seed gives the same loot at the same spots on every run.
constexpr std::uint64_t kLootSeed = 5;

/// What lies about loose; an entry's chance is the number of its rows. Every other spot has a gun instead.
constexpr std::string_view kLooseItems[] = {
    "Medicine", "Medicine", "Medicine", "Wood",   "Wood",   "Wood", "Grenade", "Grenade", "Bag1",   "Bag2",
    "Helmet1",  "Helmet2",  "Scope3",   "5.56mm", "7.62mm", "9mm",  "Bag3",    "Helmet3", "Scope6", "RPG"};

// Guns and launchers glow amber, medicine green, and everything else blue, ammunition boxes
// included.
Color GlowOf(Kind kind) {
  if (kind == Kind::Gun || kind == Kind::Launcher) return Rgb(0xffb830);
  return kind == Kind::Medicine ? Rgb(0x50ff80) : Rgb(0x60c0ff);
}

// With no speed the glow stays in place, swelling from 2.6 to 3.8 as it fades, over and over.
ParticleEffect Halo(Color color) {
  return {.shape = ParticleEffect::Shape::Glow,
          .count = 2,
          .loops = true,
          .lifetime = 1.6f,
          .speed = 0,
          .startSize = 2.6f,
          .endSize = 3.8f,
          .startColor = color.WithAlpha(0.4f),
          .endColor = color.WithAlpha(0)};
}

// A single burst, as it does not loop. The negative gravity makes it rise.
ParticleEffect Sparkle(Color color) {
  return {.shape = ParticleEffect::Shape::Glow,
          .count = 12,
          .lifetime = 1.2f,
          .speed = 1.5f,
          .radius = 1.2f,
          .gravity = -3,
          .startSize = 0.5f,
          .endSize = 0.1f,
          .startColor = color,
          .endColor = color.WithAlpha(0)};
}

// The mesh stands on its origin, so a chest can be placed right on the ground.
MeshRef BuildChest(Color paint, Color trim) {
  MeshBuilder mesh;
  const Vec3 middle = kUp * kBoxSize.y / 2.0f;
  // The body is 0.15 smaller than the box each way, so that the lid, which has the full width and
  // depth, overhangs it.
  mesh.Paint(paint.Shaded(0.8f)).Box(middle, kBoxSize - 0.15f);
  mesh.Paint(paint).Box(kUp * (kBoxSize.y - 0.2f), {kBoxSize.x, 0.45f, kBoxSize.z}).Paint(trim);
  for (const float x : {-1.2f, 1.2f}) mesh.Box(middle + kRight * x, {0.3f, kBoxSize.y + 0.14f, kBoxSize.z + 0.1f});
  // The lock is 0.16 deeper than the chest and the bands 0.1, so it stands out 0.03 further on
  // each face and no surfaces coincide.
  return mesh.Box(kUp * 1.15f, {0.55f, 0.55f, kBoxSize.z + 0.16f}).Build();
}

void BuildBox(Object& root, bool holdsWeapons) {
  // Both meshes are built on the first call and shared by all chests.
  static const MeshRef kWeaponChest = BuildChest(palette::kRed, palette::kYellow);
  static const MeshRef kAmmoChest = BuildChest(Rgb(0x5f8a45), palette::kChalk);
  const Color glow = GlowOf(holdsWeapons ? Kind::Gun : Kind::Ammo);
  root.SetTag(holdsWeapons ? tags::kWeaponBox : tags::kAmmoBox);
  // Much larger than the chest, so that a player beside it counts as near: it reaches 4 - 1.8 =
  // 2.2 past the ends and 3.5 - 1 = 2.5 past the front and back.
  root.Add<BoxCollider>(Vec3(8, 4, 7), kUp * 2.0f).isTrigger = true;

  auto& light = root.Add<LightItem>();
  light.ThisGameobject = root;
  light.boxbox = root.AddChild("Chest");
  light.boxbox->Add<MeshRenderer>(holdsWeapons ? kWeaponChest : kAmmoChest).drawDistance = 2 * kLootDrawDistance;
  Object& lid = light.boxbox->AddChild("Lid", kUp * kBoxSize.y);
  lid.Add<ParticleSystem>(Halo(glow), true);
  light.LightItm = lid.Add<ParticleSystem>(Sparkle(glow));
  // The light, and the smoke below, start inactive and wait for `LightItem`.
  light.LightSpot = root.AddChild("LightSpot", kUp * 4.0f).SetActive(false);
  light.LightSpot->Add<Light>(Light::Kind::Point, glow, 0.4f, 10);
  light.ParticalSmoke = root.AddChild("Smoke", kUp).SetActive(false);
  light.ParticalSmoke->Add<ParticleSystem>(
      ParticleEffect{
          .count = 16, .lifetime = 0.9f, .speed = 6, .radius = 1.2f, .drag = 3, .startSize = 1.5f, .endSize = 3},
      true);
  light.NearOfThing = root.Add<AudioSource>(SoundOf(Sfx::BoxIsNear));
  light.openboxsound = root.Add<AudioSource>(SoundOf(Sfx::Box));
}

}  // namespace

Template PickupTemplate(const Item& item) {
  // The builder keeps a reference to the item and not a copy, so the item must outlive the
  // template.
  return {std::string(item.tag), [&item](Object& root) {
            root.SetTag(std::string(item.tag));
            root.Add<MeshRenderer>(PickupMesh(item.tag)).drawDistance = kLootDrawDistance;
            root.Add<SphereCollider>(kPickupReach).isTrigger = true;
            root.Add<ParticleSystem>(Halo(GlowOf(item.kind)), true);
            root.Add<LightItem>().LightItm = root.Add<ParticleSystem>(Sparkle(GlowOf(item.kind)));
          }};
}

void AddIslandLoot(Scene& scene) {
  Object& root = scene.Create("BoxsItem").SetTag(tags::kLootRoot);
  // Everything is placed under this inactive object, and `BoxxItemScript` gets the handle to it.
  Object& all = root.AddChild("Itemss").SetActive(false);
  root.Add<BoxxItemScript>().Itemss = all;
  const auto place = [&](const char* kind, const Spot& spot) -> Object& {
    // The number is the count of things placed so far, boxes and items together, which keeps names
    // unique: after ten boxes, "Box0" to "Box9", the first item is "Item10".
    return all.AddChild(kind + std::to_string(all.Children().size()), spot.position, spot.Rotation());
  };

  // All draws come from this one sequence, so adding, dropping or moving a draw changes everything
  // placed after it.
  Random random(kLootSeed);
  const IslandLayout& layout = IslandLayout::Get();
  for (const Spot& spot : layout.boxSpots) BuildBox(place("Box", spot), random.Chance(0.65f));
  for (std::size_t i = 0; i < layout.lootSpots.size(); ++i) {
    // Lifts the item 1.2 above its spot and turns it by a random angle.
    const Spot spot = layout.lootSpots[i] * Spot{kUp * kLooseItemHeight, random.Float(0, 360)};
    // Even spots get a gun, each equally likely, and odd ones a row of the table: Medicine has 3
    // of the 20 rows, so 15 percent. Each name in the table must be a known tag, since the result
    // of `ItemTagged` is used without a check.
    const Item& item =
        i % 2 ? *ItemTagged(random.Pick(kLooseItems)) : ItemOf(Kind::Gun, random.Int(0, WeaponNumber::kGunCount - 1));
    PickupTemplate(item).build(place("Item", spot));
    // An item that has a pack gets it 1.4 units to its side, within the pickup reach of 2.8. This
    // takes no random draw, so it leaves the sequence alone.
    if (const Item* pack = PackFor(item)) PickupTemplate(*pack).build(place("Item", spot * Spot{kRight * 1.4f}));
  }
}

}  // namespace zd
