#pragma once

#include <span>
#include <string_view>

#include "platform/geometry/Mesh.h"
#include "platform/geometry/Texture.h"
#include "platform/render/Material.h"

/// The things that can be carried, as models and as icons.
namespace zd {

/// By weapon number. The origin is in the hand and a barrel points along +z. Slot 0 is what a skin colours.
std::span<const MeshRef> WeaponMeshes();
/// Skin number N is entry N - 1; the first is the weapons' own look. Give one to a renderer as its first material.
std::span<const MaterialRef> WeaponSkins();
/// The colour that a skin gives the metal.
Color ColorOfSkin(const Material& skin);

/// What lies on the ground under a pickup tag, centred on the origin with its length along z. Empty for other tags.
MeshRef PickupMesh(std::string_view tag);

inline constexpr int kItemIconWidth = 192, kItemIconHeight = 96;

/// Side views on a clear ground. Empty for a number or tag that names nothing.
TextureRef WeaponIcon(int weaponNumber);
TextureRef PickupIcon(std::string_view tag);

}  // namespace zd
