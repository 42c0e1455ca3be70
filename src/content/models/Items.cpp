/*
 * Builds a table of pickup models keyed by tag on the first lookup, and draws the icons later, one
 * at a time, as they are asked for. Weapons, bags and helmets come from the shared model lists;
 * the small goods are modelled here. The public functions go through FindItem, so a tag gives a
 * matching model and icon, or nothing for both.
 */
#include "content/models/Items.h"

#include <map>
#include <mutex>
#include <string>

#include "common/Weapons.h"
#include "content/models/GearModels.h"
#include "content/models/Palette.h"
#include "content/models/Thumbnail.h"
#include "platform/geometry/MeshBuilder.h"

namespace zd {
namespace {

using namespace palette;

constexpr std::array<std::string_view, 3> kOtherWeaponTags{"Axe", "Grenade", "RPG"};  // After the guns.
// Runs parallel to WeaponUmmo: entry i paints the pack for ammo tag i, so a new kind of ammo needs
// its colour at the same position.
constexpr std::array<Color, WeaponUmmo.size()> kAmmoColors{kRed, kDarkTimber, kYellow, kCrop, kBlue};

// Does not check its range. The first number after the guns gives Axe, the next Grenade.
std::string_view WeaponTag(int number) {
  return IsGunNumber(number) ? WeaponNowList[number].name : kOtherWeaponTags[number - WeaponNumber::kGunCount];
}

// The rounds stand on the top face at 0.3 and reach 0.85, so the pack is not centred as built;
// FindItem centres it.
MeshRef AmmoPack(Color color) {
  MeshBuilder mesh;
  mesh.Paint(color).Box(Vec3(0), {0.6f, 0.6f, 1.15f}).Paint(kChalk).Box(Vec3(0), {0.62f, 0.2f, 0.7f});
  for (const float z : {-0.39f, -0.13f, 0.13f, 0.39f}) {
    mesh.Paint(Rgb(0xe8b53c)).Tube({0, 0.3f, z}, {0, 0.6f, z}, 0.11f, 0.11f, 6);
    mesh.Paint(Rgb(0xc8703a)).Tube({0, 0.6f, z}, {0, 0.85f, z}, 0.1f, 0.02f, 6);
  }
  return mesh.Build();
}

// The front flare is the last 0.45 of the tube, so with a half length of 0.55 it runs from 0.1 to
// 0.55.
MeshRef ScopeSight(float half, Color band) {
  MeshBuilder mesh;
  mesh.Paint(kCharcoal).Tube({0, 0, -half}, {0, 0, half}, 0.17f, 0.17f).Box({0, -0.25f, 0}, {0.2f, 0.2f, 0.6f});
  mesh.Tube({0, 0, half - 0.45f}, {0, 0, half}, 0.17f, 0.32f).Tube({0, 0, -half}, {0, 0, 0.2f - half}, 0.23f, 0.23f);
  mesh.Paint(band).Tube({0, 0, -0.15f}, {0, 0, 0.1f}, 0.21f, 0.21f).Tube(Vec3(0), {0, 0.33f, 0}, 0.09f, 0.09f);
  return mesh.Paint(kGlass).Tube({0, 0, half}, {0, 0, half + 0.03f}, 0.27f, 0.27f).Build();
}

MeshRef Medicine() {
  MeshBuilder mesh;
  mesh.Paint(kChalk).Box(Vec3(0), {0.5f, 0.9f, 1.2f}).Paint(kCharcoal).Box({0, 0.53f, 0}, {0.14f, 0.16f, 0.5f});
  // Both bars of the cross are 0.04 wider than the case, so they show on its two sides.
  return mesh.Paint(kLeaf).Box(Vec3(0), {0.54f, 0.6f, 0.2f}).Box(Vec3(0), {0.54f, 0.2f, 0.6f}).Build();
}

MeshRef Logs() {
  MeshBuilder mesh;
  for (const Vec3 at : {Vec3(-0.3f, 0, 0), Vec3(0.3f, 0, 0), Vec3(0, 0.5f, 0)}) {
    mesh.Paint(kDarkTimber).Tube(at - kForward, at + kForward, 0.3f, 0.3f, 7);
    // The pale core is longer than the bark by 0.02 at each end, which makes the cut faces.
    mesh.Paint(kSand).Tube(at - kForward * 1.02f, at + kForward * 1.02f, 0.23f, 0.23f, 7);
  }
  return mesh.Build();
}

MeshRef Rocket() {
  MeshBuilder mesh;
  mesh.Paint(Rgb(0x6f8f3f)).Tube(Vec3(0), {0, 0, 0.4f}, 0.12f, 0.32f).Tube({0, 0, 0.4f}, {0, 0, 1.05f}, 0.32f, 0.04f);
  mesh.Paint(kCharcoal).Tube({0, 0, -0.9f}, Vec3(0), 0.09f, 0.12f);
  return mesh.Paint(kRed).Box({0, 0, -0.8f}, {0.5f, 0.04f, 0.3f}).Box({0, 0, -0.8f}, {0.04f, 0.5f, 0.3f}).Build();
}

// The flag can be neither copied nor moved, so an Item has to be made in place inside the map.
struct Item {
  MeshRef mesh;
  std::once_flag drawn;
  TextureRef icon;
};

/// By tag. An icon is drawn when it is first asked for.
Item* FindItem(std::string_view tag) {
  // Initialised once even when several threads ask together. No entry is added later, so the
  // pointers handed out stay valid.
  static auto items = [] {
    std::map<std::string, Item, std::less<>> all;
    const auto add = [&](std::string_view name, const MeshRef& mesh, Vec3 turn = Vec3(0)) {
      // The inner Push acts first: the mesh is centred on its bounds, then turned about that
      // centre.
      all[std::string(name)].mesh =
          MeshBuilder().Push(Vec3(0), turn).Push(-mesh->bounds.Center()).Append(*mesh).Build();
    };
    for (int i = 0; i < WeaponNumber::kCount; ++i)
      add(WeaponTag(i), WeaponMeshes()[i], {i == WeaponNumber::kAxe ? 65 : 0, 0, 0});
    for (std::size_t i = 0; i < WeaponUmmo.size(); ++i) add(WeaponUmmo[i], AmmoPack(kAmmoColors[i]));
    // The bag count drives both lists, so there must be at least as many helmets. Index 0 becomes
    // Bag1 and Helmet1.
    for (std::size_t level = 0; level < BagMeshes().size(); ++level) {
      add("Bag" + std::to_string(level + 1), BagMeshes()[level], {0, -90, 0});
      add("Helmet" + std::to_string(level + 1), HelmetMeshes()[level], {0, 50, 0});
    }
    add("Scope3", ScopeSight(0.55f, kTeal));
    add("Scope6", ScopeSight(0.85f, kOrange));
    add("Wood", Logs());
    add("Medicine", Medicine());
    add("RPGGrenade", Rocket());
    return all;
  }();
  const auto found = items.find(tag);
  return found == items.end() ? nullptr : &found->second;
}

}  // namespace

MeshRef PickupMesh(std::string_view tag) {
  const Item* item = FindItem(tag);
  return item ? item->mesh : nullptr;
}

TextureRef PickupIcon(std::string_view tag) {
  Item* item = FindItem(tag);
  if (!item) return nullptr;
  std::call_once(item->drawn, [item] {
    // The yaw is applied first and swings +z to the right of the picture; the pitch then tips the
    // top towards the viewer.
    item->icon = Thumbnail(*item->mesh, Euler(-12, 0, 0) * Euler(0, 104, 0), kItemIconWidth, kItemIconHeight);
  });
  return item->icon;
}

TextureRef WeaponIcon(int weaponNumber) {
  // The range is checked here because WeaponTag indexes its arrays unchecked.
  return weaponNumber >= 0 && weaponNumber < WeaponNumber::kCount ? PickupIcon(WeaponTag(weaponNumber)) : nullptr;
}

}  // namespace zd
