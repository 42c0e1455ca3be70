#pragma once

#include "platform/render/MeshRenderer.h"
#include "player/presentation/Mannequin.h"

/// People. The origin is between the feet, and they face +z.
namespace zd {

inline constexpr int kOutfitCount = 35;

/// Makes `root` an avatar's, a bot's or a hunter's body: the figure, its `Animator` and every component of
/// player/presentation. Add the `BoxCollider` and the `CharacterController` first, if it is to have them.
void DressCharacter(Object& root);

/// Adds an unlit flash, hidden, before a character's gun.
Object& AddMuzzleFlash(Object& muzzle, std::string name);

/// Makes `root` a figure with an `Animator` and nothing else, for the lobby's stage and for bystanders.
/// `Wear` on the result changes the outfit; `FindInChildren<Mannequin>()` finds it again.
Mannequin& DressFigure(Object& root, int outfit);

}  // namespace zd
